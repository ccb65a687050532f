/*
 * Fills the profile's tabs: statistics, equipment, battle history and past stays in groups and
 * clans. Except for equipment, which is handed its inventory, a tab gets a uuid through
 * `setPlayerUUID`, asks the server and shows the reply. Statistics and battle history ask at once
 * just when active, and otherwise wait for `UpdateUI` or `UpdateTable`; the stay histories ask in
 * either case. The player can change while a reply is on its way, so statistics compare uuids, and
 * the histories compare request numbers, before showing it. Rows come from a pool and go back to
 * it before new ones are made.
 */
#include "social/profile/profile_tabs.h"

#include "core/localization/mod_text_from_int_format.h"
#include "core/pools/pool_system.h"
#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"
#include "ui/formatters/time_formats.h"

namespace tarvil::social {

TARVIL_RECORD(ProfileStatisticInfo, Record, totalBattles, winBattles, kills, killsBest, headshots, shots, hits,
              accuracy, rpTotal, rpBest, tasksPersonal, tasksLocation, created, profileViewCount, inventory)
TARVIL_RECORD(BattleHistoryItemInfo, Record, date, location, battleMode, win, kills, deaths, score)
TARVIL_RECORD(GroupHistoryItem, Record, groupName, enterDate, exitDate)

TARVIL_REFLECT(ProfileStatisticTabUI, ui::BindDataSourceUI<ProfileStatisticInfo>) {
  TARVIL_FIELDS(player_uuid, onHasRecord);
  TARVIL_METHODS(setPlayerUUID, UpdateUI);
}
TARVIL_REFLECT(ProfileEquipmentTabUI, Component) {
  TARVIL_FIELDS(rowTemplate, itemsRoot, onRifleCountChanged, onArmorCountChanged);
  TARVIL_METHODS(SetInventory);
}
TARVIL_REFLECT(ProfileEquipItemRowUI, Component) { TARVIL_FIELDS(armor, rifle, armorColumn, rifleColumn); }
TARVIL_REFLECT(LocalizeEquipmentWithMod, Asset) {
  TARVIL_FIELDS(inventoryLocalize);
  TARVIL_METHODS(Convert);
}
TARVIL_REFLECT(BattleHistoryItemUI, Component) {
  TARVIL_FIELDS(itemProp);
  TARVIL_METHODS(SetItem);
}
TARVIL_REFLECT(ProfileBattleHistoryUI, Component) {
  TARVIL_FIELDS(battleHistoryItemTemplate, itemsRoot, onListEmpty, player_uuid);
  TARVIL_METHODS(setPlayerUUID, UpdateTable);
}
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

// A root that is not set is passed over, so callers need not test it.
void ReturnRows(const Handle<SceneObject>& root) {
  if (root) PoolSystem::ReturnAllChildren(root, false);
}

// Turns group or clan entries into one common row type. The two entry types name their text field
// differently, so the caller passes a pointer to that member. Null entries are left out, and a
// stay without an exit date keeps it absent.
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

Ref<ProfileStatisticInfo> ProfileStatisticInfo::From(const UserStatsPersonalReply& reply) {
  // Accuracy is a fraction: 30 hits from 120 shots give 0.25. The casts come before the division,
  // as whole numbers would give 0 there, and without shots the result is 0 instead of a division
  // by zero.
  return ProfileStatisticInfo{
      .totalBattles = reply.totalBattles,
      .winBattles = reply.winBattles,
      .kills = reply.kills,
      .killsBest = reply.killsBest,
      .headshots = reply.headshots,
      .shots = reply.shots,
      .hits = reply.hits,
      .accuracy = reply.shots > 0 ? static_cast<float>(reply.hits) / static_cast<float>(reply.shots) : 0.0f,
      .rpTotal = reply.rpTotal,
      .rpBest = reply.rpBest,
      .tasksPersonal = reply.tasksPersonal,
      .tasksLocation = reply.tasksLocation,
      .created = ui::ConverterUtils::UnixSecondsToLocalDateTime(reply.created),
      .profileViewCount = reply.profileViewCount,
      .inventory = reply.inventory ? reply.inventory : Ref<UserInventoryShortData>(UserInventoryShortData{}),
  };
}

void ProfileStatisticTabUI::setPlayerUUID(const String& uuid) {
  // Setting the same player again skips the blanking, so his figures stay visible during a
  // refresh.
  if (uuid != player_uuid) {
    // Another player's figures must not stand under this one's name, nor his equipment.
    SetSource(ProfileStatisticInfo{.inventory = UserInventoryShortData{}});
    onHasRecord.Invoke(false);
  }
  player_uuid = uuid;
  if (IsActiveAndEnabled()) UpdateUI();
}

void ProfileStatisticTabUI::UpdateUI() {
  if (!player_uuid.empty()) Request(player_uuid);
}

Task<> ProfileStatisticTabUI::Request(String uuid) {
  const auto reply = co_await Network().SendAsync(ClientApi::user::stats, {.userUUID = uuid});
  // Compares the coroutine's own copy of the uuid with the field, which may have changed during
  // the wait.
  if (uuid != player_uuid || reply.HasError() || !reply.data) co_return;
  SetSource(ProfileStatisticInfo::From(*reply.data));
  onHasRecord.Invoke(true);
}

// Pairs armour and rifles by index, with as many rows as the longer list has items. Three armours
// and one rifle make three rows, the second and third with a null rifle. A null inventory makes no
// rows and raises both counts with 0.
void ProfileEquipmentTabUI::SetInventory(const Ref<UserInventoryShortData>& inventory) {
  const auto armours = inventory ? inventory->armorList : List<Ref<InventoryItemShortData>>();
  const auto rifles = inventory ? inventory->rifleList : List<Ref<InventoryItemShortData>>();
  const int32_t rows = std::max(armours.Count(), rifles.Count());
  ReturnRows(itemsRoot);
  for (int32_t i = 0; i < rows; ++i) {
    const Handle<ProfileEquipItemRowUI> row = PoolSystem::Instantiate(rowTemplate, itemsRoot);
    row->SetRow(
        {.armor = i < armours.Count() ? armours[i] : nullptr, .rifle = i < rifles.Count() ? rifles[i] : nullptr});
  }
  onArmorCountChanged.Invoke(armours.Count());
  onRifleCountChanged.Invoke(rifles.Count());
}

// Each column is switched on or off explicitly, because a row from the pool may still carry the
// state of its last use. The events are raised just for items that exist, so their listeners get
// no null; the column of an absent item is hidden instead.
void ProfileEquipItemRowUI::SetRow(const ProfileEquipItemRow& row) {
  if (armorColumn) armorColumn->SetActive(static_cast<bool>(row.armor));
  if (rifleColumn) rifleColumn->SetActive(static_cast<bool>(row.rifle));
  if (row.armor) armor.Invoke(row.armor);
  if (row.rifle) rifle.Invoke(row.rifle);
}

// A null item gives empty text. Without `inventoryLocalize` the raw item name is used, and the
// upgrade count is worked into the text either way.
String LocalizeEquipmentWithMod::Convert(const Ref<InventoryItemShortData>& item) const {
  if (!item) return "";
  const String name = inventoryLocalize ? inventoryLocalize->Localize(item->name) : item->name;
  return ModTextFromIntFormat::GetModTextFromInt(name, item->upgradeCount);
}

void ProfileBattleHistoryUI::setPlayerUUID(const String& uuid) {
  player_uuid = uuid;
  // An inactive tab just remembers the player; its old rows stay until `UpdateTable` runs.
  if (IsActiveAndEnabled()) UpdateTable();
}

void ProfileBattleHistoryUI::UpdateTable() {
  // Until the reply is there, nothing is known about the list, so it is not reported as empty
  // while loading.
  onListEmpty.Invoke(false);
  ReturnRows(itemsRoot);
  if (!player_uuid.empty()) Fill(player_uuid, ++latestRequest);
}

Task<> ProfileBattleHistoryUI::Fill(String uuid, int32_t request) {
  UserPagableParams params;
  // One page of `kPageSize` battles is all that is asked for.
  params.size = kPageSize;
  params.userUUID = uuid;
  const auto reply = co_await Network().SendAsync(ClientApi::user::battleHistory, params);
  // `latestRequest` has moved on if `UpdateTable` sent another request during the wait. After an
  // error the list stays cleared, yet `onListEmpty` remains false, so a failure does not pass for
  // a player without battles.
  if (request != latestRequest || reply.HasError()) co_return;
  const auto battles = reply.data ? reply.data->list : List<Ref<UserBattleHistoryData>>();
  ReturnRows(itemsRoot);
  onListEmpty.Invoke(battles.empty());
  for (const Ref<UserBattleHistoryData>& battle : battles) {
    if (!battle) continue;
    PoolSystem::Instantiate(battleHistoryItemTemplate, itemsRoot)
        ->SetItem(BattleHistoryItemInfo{.date = ui::ConverterUtils::UnixSecondsToLocalDateTime(battle->startSec),
                                        .location = battle->location,
                                        .battleMode = battle->type,
                                        .win = battle->win,
                                        .kills = battle->kills,
                                        .deaths = battle->deaths,
                                        .score = battle->rp});
  }
}

void ProfileStayHistoryUI::setPlayerUUID(const String& uuid) {
  player_uuid = uuid;
  UpdateTable();
}

// Empties the table and returns the number that the next reply must present to `Show`. Raising the
// number outdates requests under way: if this returns 6, a reply that carries 5 is ignored.
int32_t ProfileStayHistoryUI::Clear() {
  onPastGroupCountChanged.Invoke(0);
  ReturnRows(itemsRoot);
  return ++latestRequest;
}

// The check for outdated replies sits here, so that the group and clan `Fill` share it and can
// call this without a test of their own.
void ProfileStayHistoryUI::Show(int32_t request, const std::vector<Ref<GroupHistoryItem>>& stays) {
  if (request != latestRequest) return;
  ReturnRows(itemsRoot);
  onPastGroupCountChanged.Invoke(static_cast<int32_t>(stays.size()));
  for (const Ref<GroupHistoryItem>& stay : stays)
    PoolSystem::Instantiate(groupHistoryItemTemplate, itemsRoot)->SetItem(stay);
}

void ProfileGroupHistoryUI::UpdateTable() {
  // Runs before the uuid is tested, so an empty uuid also clears the table and turns away a
  // pending reply.
  const int32_t request = Clear();
  if (!player_uuid.empty()) Fill(player_uuid, request);
}

Task<> ProfileGroupHistoryUI::Fill(String uuid, int32_t request) {
  const auto reply = co_await Network().SendAsync(ClientApi::user::user_group_history, {.userUUID = uuid});
  // Nothing is shown after an error, which leaves the empty table and the count of 0 from `Clear`.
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
  // A reply without data passes an empty list on, so `Show` still runs and raises a count of 0.
  Show(request, StaysOf(reply.data ? reply.data->list : List<Ref<UserClanHistoryItemData>>(),
                        &UserClanHistoryItemData::clanName));
}

}  // namespace tarvil::social
