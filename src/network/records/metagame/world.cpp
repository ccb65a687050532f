/*
 * Describes to reflection the records of the game's general configuration, locations, avatars,
 * regions, ratings and announcements. Replies that carry a collection are wrapped in a record
 * whose single field is list. The nested records have entries of their own, so a reward table is
 * described step by step: list, entry, then range and reward.
 */
#include "network/records/metagame/world.h"

namespace tarvil::inline network {

// The fields are named exactly as the struct's members, and the same spelling must be kept in both
// places, even an uneven one such as rankindex.
TARVIL_RECORD(RangeFromTo, Record, from, to)
TARVIL_RECORD(WeekReward, Record, crystals, insigniaName)
TARVIL_RECORD(RangeRewardEntry, Record, range, reward)
TARVIL_RECORD(RangeRewardList, Record, list)
TARVIL_RECORD(ModelConfig, Record, groupCreationPriceCrystals, clanCreationPriceCrystals, freeChatMessagesPerDay,
              extraChatMessageCrystals, groupMaxSize, clanWeekRewards, groupTournamentWeekRewards,
              soloTournamentWeekRewards, soloBeginnerWeekRewards, soloExpertWeekRewards, soloWeekKillsRewards,
              groupWeekRewards)
TARVIL_RECORD(WeekEventData, Record, nextWeekDate)
TARVIL_RECORD(LocationDescriptionFromServer, Record, difficulty, maxPlayer, minPlayerLevel, maxPlayerGroup, name,
              duration, zoneCount)
TARVIL_RECORD(ModelLocationsReply, Record, list)
TARVIL_RECORD(AvatarOutput, Record, gender, name)
TARVIL_RECORD(ModelAvatarReply, Record, list)
TARVIL_RECORD(RegionData, Record, id, name)
TARVIL_RECORD(ModelRegionListData, Record, list)
TARVIL_RECORD(ReputationRatingData, Record, crystalReward, name, rankindex, repPoints)
TARVIL_RECORD(ModelReputationRatingReply, Record, list)
TARVIL_RECORD(ServerInfoData, Record, usersOnlineCount)
TARVIL_RECORD(AnnouncementData, Record, id, dateFrom, dateTo, titleLocKey, bodyLocKey, title, body, imageUrl)

}  // namespace tarvil::inline network
