#include "network/records/metagame/ratings.h"

namespace tarvil::inline network {

TARVIL_RECORD(RatingParams, Record, withMe, count, name)
TARVIL_RECORD(RatingNamedParam, Record, withMe, count, name)
TARVIL_RECORD(UserSoloRatingData, Record, position, user, rp, kills, bestKills, insigniaList)
TARVIL_RECORD(UserSoloRatingListData, Record, list)
TARVIL_RECORD(GroupRatingData, Record, position, group, score, currentMemberCount, maxMemberCount, insigniaList)
TARVIL_RECORD(GroupRatingListData, Record, list)
TARVIL_RECORD(GroupTournamentTopRatingData, Record, position, group, score, currentMemberCount, maxMemberCount,
              insigniaList)
TARVIL_RECORD(GroupTournamentTopRatingListData, Record, list)
TARVIL_RECORD(ClanRatingListData, Record, list)
TARVIL_RECORD(SoloTopRatingData, Record, position, avatar, rankIndex, flag, nickname, repPoints, kills, bestKills,
              insigniaList, uuid, user)
TARVIL_RECORD(SoloTopRating, Record, position, avatar, rankIndex, flag, nickname, repPoints, uuid, insignias, userId)
TARVIL_RECORD(SoloTopRatingList, Record, list)

}  // namespace tarvil::inline network
