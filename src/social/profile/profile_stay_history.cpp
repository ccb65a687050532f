/*
 * Lists the groups or clans a player has been in, as pooled rows under `itemsRoot`. `UpdateTable`
 * empties the table and starts `Fill`, which awaits the `LoadStays` of the derived class and makes
 * a row for each stay. Both derived classes go through `StaysFrom`, differing in the command they
 * send and the entry field that holds the name.
 */
#include "social/profile/profile_stay_history.h"

#include "core/pools/pool_system.h"
#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"
#include "ui/formatters/time_formats.h"

namespace tarvil::social {

TARVIL_RECORD(GroupHistoryItem, Record, groupName, enterDate, exitDate)

TARVIL_REFLECT(GroupHistoryItemUI, Component) {
  TARVIL_FIELDS(item);
  TARVIL_METHODS(SetItem);
}
TARVIL_REFLECT(ProfileStayHistoryUI, Component) {
  TARVIL_FIELDS(groupHistoryItemTemplate, itemsRoot, onPastGroupCountChanged, player_uuid);
  TARVIL_METHODS(setPlayerUUID, UpdateTable);
}
TARVIL_REFLECT(ProfileGroupHistoryUI, ProfileStayHistoryUI) {}
TARVIL_REFLECT(ProfileClanHistoryUI, ProfileStayHistoryUI) {}

namespace {

/// The stays that one command of the server reports, named by the field `name` of its entries.
template <class Params, class Reply, class Entry>
Task<std::optional<Stays>> StaysFrom(ApiMethod<Params, Reply> method, Params params, String Entry::* name) {
  const auto reply = co_await Network().SendAsync(method, params);
  // No value means that the request failed, as distinct from an empty list, which is a player
  // without past stays.
  if (reply.HasError()) co_return std::nullopt;
  Stays stays;
  // A successful reply without data counts as an empty history.
  for (const Ref<Entry>& entry : reply.data ? reply.data->list : List<Ref<Entry>>()) {
    // Skipped entries never reach the list, so the count that `Fill` raises equals the number of
    // rows it makes.
    if (!entry) continue;
    stays.push_back(
        GroupHistoryItem{.groupName = (*entry).*name,
                         .enterDate = ui::ConverterUtils::UnixSecondsToLocalDateTime(entry->enterDate),
                         .exitDate = ui::ConverterUtils::OptionalUnixSecondsToLocalDateTime(entry->exitDate)});
  }
  co_return stays;
}

}  // namespace

void ProfileStayHistoryUI::setPlayerUUID(const String& uuid) {
  player_uuid = uuid;
  UpdateTable();
}

void ProfileStayHistoryUI::UpdateTable() {
  onPastGroupCountChanged.Invoke(0);
  PoolSystem::ReturnAllChildren(itemsRoot, false);
  // Restarted even when the uuid is empty; otherwise a reply for the previous player could still
  // fill the cleared table.
  const CancellationToken request = latest.Restart();
  if (!player_uuid.empty()) Fill(player_uuid, request);
}

Task<> ProfileStayHistoryUI::Fill(String uuid, CancellationToken request) {
  // `LoadStays` takes a reference, which holds across the wait because `uuid` is this coroutine's
  // own copy.
  const std::optional<Stays> stays = co_await LoadStays(uuid);
  // On failure the table stays as `UpdateTable` left it: no rows and a count of 0.
  if (!stays || request.IsCancelled()) co_return;
  PoolSystem::ReturnAllChildren(itemsRoot, false);
  onPastGroupCountChanged.Invoke(static_cast<int32_t>(stays->size()));
  for (const Ref<GroupHistoryItem>& stay : *stays)
    PoolSystem::Instantiate(groupHistoryItemTemplate, itemsRoot)->SetItem(stay);
}

Task<std::optional<Stays>> ProfileGroupHistoryUI::LoadStays(const String& uuid) const {
  return StaysFrom(ClientApi::user::user_group_history, {.userUUID = uuid}, &UserGroupHistoryItemData::groupName);
}

Task<std::optional<Stays>> ProfileClanHistoryUI::LoadStays(const String& uuid) const {
  // The parameter is spelled `userUuid` here but `userUUID` in the group command.
  return StaysFrom(ClientApi::user::user_clan_history, {.userUuid = uuid}, &UserClanHistoryItemData::clanName);
}

}  // namespace tarvil::social
