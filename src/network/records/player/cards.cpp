/*
 * Describes to reflection the short cards of groups, clans and players that other records embed.
 * The two player cards have separate lists because one nests its group and the other flattens it.
 */
#include "network/records/player/cards.h"

namespace tarvil::inline network {

TARVIL_RECORD(ShortGroupInfo, Record, uuid, name, emblem)
TARVIL_RECORD(ShortClanData, Record, emblem, name, uuid)
TARVIL_RECORD(ShortUserInfo, Record, uuid, nickname, gender, avatar, flag, level, rank, rankindex, online, group, clan)
TARVIL_RECORD(ShortUserInfoData, Record, uuid, nickname, gender, avatar, flag, level, rank, rankindex, online,
              lastOnlineSec, groupUUID, groupName)
TARVIL_RECORD(ShortUserInfoByPos, Record, info, position)
TARVIL_RECORD(UserListData, Record, list)

}  // namespace tarvil::inline network
