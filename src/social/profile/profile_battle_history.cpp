/*
 * Loads one page of a player's battles and shows them as pooled rows. setPlayerUUID stores the
 * player and UpdateTable clears the table and starts Fill, which turns the server's records into
 * row data. Each UpdateTable cancels the request before it, so only the latest one fills the
 * table.
 */
#include "social/profile/profile_battle_history.h"

#include "core/pools/pool_system.h"
#include "network/client/network_controller.h"
#include "network/protocol/user_api.h"
#include "ui/formatters/time_formats.h"

namespace tarvil::social {

TARVIL_RECORD(BattleHistoryItemInfo, Record, date, location, battleMode, win, kills, deaths, score)

TARVIL_REFLECT(BattleHistoryItemUI, Component) {
  TARVIL_FIELDS(itemProp);
  TARVIL_METHODS(SetItem);
}
TARVIL_REFLECT(ProfileBattleHistoryUI, Component) {
  TARVIL_FIELDS(battleHistoryItemTemplate, itemsRoot, onListEmpty, player_uuid);
  TARVIL_METHODS(setPlayerUUID, UpdateTable);
}

void ProfileBattleHistoryUI::setPlayerUUID(const String& uuid) {
  player_uuid = uuid;
  // While hidden, only the uuid is kept; the next UpdateTable reads it.
  if (IsActiveAndEnabled()) UpdateTable();
}

void ProfileBattleHistoryUI::UpdateTable() {
  onListEmpty.Invoke(false);
  PoolSystem::ReturnAllChildren(itemsRoot, false);
  // Restarted even for an empty uuid, so a pending answer for the former player cannot fill the
  // cleared table.
  const CancellationToken request = latest.Restart();
  if (!player_uuid.empty()) Fill(player_uuid, request);
}

Task<> ProfileBattleHistoryUI::Fill(String uuid, CancellationToken request) {
  UserPagableParams params;
  params.size = kPageSize;
  params.userUUID = uuid;
  const auto reply = co_await Network().SendAsync(ClientApi::user::battleHistory, params);
  // After an error the table stays blank with the empty mark off, so a failure is not shown as "no
  // battles". A reply without data does count as an empty list.
  if (request.IsCancelled() || reply.HasError()) co_return;
  const auto battles = reply.data ? reply.data->list : List<Ref<UserBattleHistoryData>>();
  PoolSystem::ReturnAllChildren(itemsRoot, false);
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

}  // namespace tarvil::social
