/*
 * Registers the battle history records with reflection: the page and its entries.
 */
#include "network/records/battle/history.h"

namespace tarvil::inline network {

TARVIL_RECORD(UserBattleHistoryData, Record, startSec, location, type, kills, deaths, rp, win)
TARVIL_RECORD(BattleHistoryReply, Record, totalPages, totalElements, list)

}  // namespace tarvil::inline network
