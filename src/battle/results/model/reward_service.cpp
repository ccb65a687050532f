/*
 * Mirrors the server's list of pending rewards. A full list replaces the stored entries and an
 * update adds and removes some; both go through Apply, which changes the map before it announces
 * anything.
 */
#include "battle/results/model/reward_service.h"

#include "network/protocol/reward_api.h"

namespace tarvil::battle {

RewardService::RewardService() {
  Network().AddEventListener(ClientEvents::reward::rewards, Handler<&RewardService::OnList>(this));
  Network().AddEventListener(ClientEvents::reward::rewards_update, Handler<&RewardService::OnUpdate>(this));
}

List<Ref<RewardEntryData>> RewardService::GetAll() const {
  auto all = List<Ref<RewardEntryData>>::Empty();
  for (const auto& [id, entry] : rewards) all.Add(entry);
  return all;
}

void RewardService::Accept(int64_t id) {
  // The entry goes without waiting for an answer, so GetNext moves on at once, and a second call
  // for the same id sends nothing.
  if (rewards.Remove(id)) Network().Send(ClientApi::reward::reward_accept, {.id = id});
}

void RewardService::OnList(const Ref<RewardsData>& data) {
  rewards.Clear();
  Apply(data->list, {});
}

void RewardService::OnUpdate(const Ref<RewardsUpdateData>& data) { Apply(data->add, data->removeIds); }

void RewardService::Apply(const List<Ref<RewardEntryData>>& added, const List<int64_t>& removedIds) {
  // An entry whose id is already known replaces the old one. Removals come second, so an id in
  // both lists ends up absent, though the event is still raised for it; listeners must look at
  // what is really pending.
  for (const Ref<RewardEntryData>& entry : added) rewards[entry->id] = entry;
  for (const int64_t id : removedIds) rewards.Remove(id);
  // Only now, or a popup would open for a reward that the same message takes back.
  for (size_t i = 0; i < added.size(); ++i) onNewRewardAvailable.Invoke();
}

}  // namespace tarvil::battle
