/*
 * Describes the account, user and session records to reflection. AccountInfo and
 * AccountInfoChanged have separate lists because the second names the active rifle and armor
 * instead of a whole inventory.
 */
#include "network/records/player/account.h"

namespace tarvil::inline network {

TARVIL_RECORD(AccountInfo, Record, stats, yourUUID, inventory, settings)
TARVIL_RECORD(AccountInfoChanged, Record, stats, activeRifleName, activeArmorName, settings)
TARVIL_RECORD(AccountStatsData, Record, stats, yourUUID)
TARVIL_RECORD(UserInfo, Record, stats)
TARVIL_RECORD(UserInfoOld, Record, avatar, gender, level, levelExp, money, nickname, remainToNextLevelExp, totalExp)
TARVIL_RECORD(SessionDisconnectData, Record, cause)

}  // namespace tarvil::inline network
