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

template <class Entry>
std::vector<Ref<GroupHistoryItem>> StaysOf(const List<Ref<Entry>>& entries, String Entry::* name) {
  std::vector<Ref<GroupHistoryItem>> stays;
  for (const Ref<Entry>& entry : entries) {
    if (!entry) continue;
    stays.push_back(
        GroupHistoryItem{.groupName = (*entry).*name,
                         .enterDate = ui::ConverterUtils::UnixSecondsToLocalDateTime(entry->enterDate),
                         .exitDate = ui::ConverterUtils::OptionalUnixSecondsToLocalDateTime(entry->exitDate)});
  }
  return stays;
}

}  // namespace

void ProfileStayHistoryUI::setPlayerUUID(const String& uuid) {
  player_uuid = uuid;
  UpdateTable();
}

int32_t ProfileStayHistoryUI::Clear() {
  onPastGroupCountChanged.Invoke(0);
  PoolSystem::ReturnAllChildren(itemsRoot, false);
  return ++latestRequest;
}

void ProfileStayHistoryUI::Show(int32_t request, const std::vector<Ref<GroupHistoryItem>>& stays) {
  if (request != latestRequest) return;
  PoolSystem::ReturnAllChildren(itemsRoot, false);
  onPastGroupCountChanged.Invoke(static_cast<int32_t>(stays.size()));
  for (const Ref<GroupHistoryItem>& stay : stays)
    PoolSystem::Instantiate(groupHistoryItemTemplate, itemsRoot)->SetItem(stay);
}

void ProfileGroupHistoryUI::UpdateTable() {
  const int32_t request = Clear();
  if (!player_uuid.empty()) Fill(player_uuid, request);
}

Task<> ProfileGroupHistoryUI::Fill(String uuid, int32_t request) {
  const auto reply = co_await Network().SendAsync(ClientApi::user::user_group_history, {.userUUID = uuid});
  if (reply.HasError()) co_return;
  Show(request, StaysOf(reply.data ? reply.data->list : List<Ref<UserGroupHistoryItemData>>(),
                        &UserGroupHistoryItemData::groupName));
}

void ProfileClanHistoryUI::UpdateTable() {
  const int32_t request = Clear();
  if (!player_uuid.empty()) Fill(player_uuid, request);
}

Task<> ProfileClanHistoryUI::Fill(String uuid, int32_t request) {
  const auto reply = co_await Network().SendAsync(ClientApi::user::user_clan_history, {.userUuid = uuid});
  if (reply.HasError()) co_return;
  Show(request, StaysOf(reply.data ? reply.data->list : List<Ref<UserClanHistoryItemData>>(),
                        &UserClanHistoryItemData::clanName));
}

}  // namespace tarvil::social
