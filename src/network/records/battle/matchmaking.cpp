/*
 * Registers the matchmaking records with reflection, so that their members can be found and copied
 * by name.
 */
#include "network/records/battle/matchmaking.h"

namespace tarvil::inline network {

// `battleType` is text in this request but an enum in `BattleAvailableData`. The names match while
// the types do not, so a copy by name between the two would need a conversion.
TARVIL_RECORD(BattleRequestParams, Record, battleType, location)
TARVIL_RECORD(BattleAvailableData, Record, battleUuid, players, battleType, location, battleState, expiredVia,
              finishedVia, preparedVia)
TARVIL_RECORD(BattleUpdateData, Record, battleUuid, done, finishedVia, battleState, newPlayers, leavePlayers)
TARVIL_RECORD(BattleRecordData, Record, id, battleUuid, connectUrl)
TARVIL_RECORD(BattleJoinRequest, Record, battleUuid)
TARVIL_RECORD(BattleJoinResponse, Record, record)
TARVIL_RECORD(BattlesAvailableData, Record, list)
TARVIL_RECORD(BattleChangedData, Record, battleUuid, battleState, done, finishedVia, newPlayers, leavePlayers)
TARVIL_RECORD(AvailableBattlesUpdateData, Record, add, update)
TARVIL_RECORD(BattleFoundData, Record, battleUuid, connectUrl, players, playerUUID, battleType, location)

}  // namespace tarvil::inline network
