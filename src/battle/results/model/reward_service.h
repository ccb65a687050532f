#pragma once

#include "core/services/service.h"
#include "engine/base/core/event.h"
#include "engine/base/data/ordered_map.h"
#include "network/records/metagame/rewards.h"

namespace tarvil::battle {

/// The rewards that the player has earned and not yet taken, in the order of their arrival.
class RewardService : public Tracked, public IService {
 public:
  RewardService();

  int32_t GetRemainCount() const { return rewards.Count(); }
  // These two are absent when there is no such reward.
  Ref<RewardEntryData> GetNext() const { return rewards.empty() ? nullptr : rewards.begin()->second; }
  Ref<RewardEntryData> GetRewardById(int64_t id) const { return rewards.Get(id); }
  List<Ref<RewardEntryData>> GetAll() const;

  /// Does nothing for a reward that is not pending.
  void Accept(int64_t id);

  /// Once for each reward, when the whole of the server's message has been applied.
  Event<> onNewRewardAvailable;

 private:
  void OnList(const Ref<RewardsData>& data);
  void OnUpdate(const Ref<RewardsUpdateData>& data);
  void Apply(const List<Ref<RewardEntryData>>& added, const List<int64_t>& removedIds);

  OrderedMap<int64_t, Ref<RewardEntryData>> rewards;
};

}  // namespace tarvil::battle
