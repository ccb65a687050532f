/*
 * Describes to reflection the records for looking up, inviting and updating players, and for their
 * personal statistics and group and clan history. UserUpdateParams lists all that a player may
 * change about the own profile, so a new editable setting needs a field in the struct and a name
 * in this list.
 */
#include "network/records/player/profile.h"

namespace tarvil::inline network {

// These names are the texts that the state field of UserSetStateData holds, so renaming one
// changes what is sent.
TARVIL_ENUM(UserState, offline, online)
TARVIL_RECORD(UserSetStateData, Record, state)
TARVIL_RECORD(UserSearchData, Record, name, page)
TARVIL_RECORD(GroupUserInviteData, Record, userUuid)
TARVIL_RECORD(UserAboutParams, Record, uuid, nickname)
TARVIL_RECORD(UserAboutReply, Record, uuid, nickname, gender, avatar, flag, level, rankindex, online, currentRifle,
              currentArmor, group, clan, stats)
TARVIL_RECORD(UserUpdateParams, Record, nickname, gender, avatar, flag, pushId, lang, regionId, notification,
              boosterSettings, clientSettings)
TARVIL_RECORD(InventoryItemShortData, Record, name, upgradeCount)
TARVIL_RECORD(UserInventoryShortData, Record, rifleList, armorList)
TARVIL_RECORD(UserStatsPersonalReply, Record, totalBattles, winBattles, kills, killsBest, headshots, shots, hits,
              rpTotal, rpBest, tasksPersonal, tasksLocation, created, profileViewCount, inventory)
TARVIL_RECORD(UserGroupHistoryItemData, Record, groupName, enterDate, exitDate)
TARVIL_RECORD(UserGroupHistoryData, Record, list)
TARVIL_RECORD(UserClanHistoryItemData, Record, clanName, enterDate, exitDate)
TARVIL_RECORD(UserClanHistoryReply, Record, list)

}  // namespace tarvil::inline network
