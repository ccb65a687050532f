/*
 * Turns the lobby's messages into battle rows and finds connection records by battle. CreateRow
 * builds a row from an announcement; MergeRow later edits that same row in place, so whoever holds
 * the Ref sees the change.
 */
#include "battle/matchmaking/model/battle_tables.h"

#include "engine/reflect/enums.h"

namespace tarvil::battle {

TARVIL_ENUM(BattleState, none, waiting, preparing, active, completed, expired)
TARVIL_RECORD(BattleInfo, Record, battleUuid, players, battleType, location, battleState, done, expiredVia, finishedVia,
              preparedVia, viewed)

namespace {

// No value gives a null Ref, while 0 gives a TimeData, so a missing time and one that has run out
// stay distinct.
Ref<TimeData> Countdown(std::optional<int32_t> seconds) { return seconds ? TimeData::OfVia(seconds) : nullptr; }

}  // namespace

bool BattleInfo::IsInState(BattleState state) const { return battleState == EnumName(state); }

Ref<BattleInfo> CrudTableBattle::CreateRow(const Ref<BattleAvailableData>& create) {
  // The player list is copied because MergeRow edits the row's list in place, which would
  // otherwise change the message too.
  return BattleInfo{.battleUuid = create->battleUuid,
                    .players = create->players.Copy(),
                    .battleType = create->battleType,
                    .location = create->location,
                    .battleState = create->battleState,
                    .expiredVia = Countdown(create->expiredVia),
                    .finishedVia = Countdown(create->finishedVia),
                    .preparedVia = Countdown(create->preparedVia)};
}

Ref<BattleInfo> CrudTableBattle::MergeRow(const Ref<BattleInfo>& row, const Ref<BattleUpdateData>& update) {
  if (update->done) row->done = *update->done;
  if (update->finishedVia) row->finishedVia = Countdown(update->finishedVia);
  row->players.AddRange(update->newPlayers);
  // Removal follows the additions, so a player named in both lists ends up out.
  row->players.RemoveAll([&](const Ref<ShortUserInfo>& player) { return update->leavePlayers.Contains(player->uuid); });
  // An empty state means no change.
  if (!update->battleState.empty()) row->battleState = update->battleState;
  return row;
}

Ref<BattleRecordData> CrudTableBattleRecord::FindByBattleUuid(const String& battleUuid) const {
  return GetAll().Find([&](const Ref<BattleRecordData>& record) { return record->battleUuid == battleUuid; });
}

}  // namespace tarvil::battle
