#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/record_comparer.h"
#include "network/records/social/clans.h"

namespace tarvil::inline network {

/// `withMe` asks for the player's own row too; `count` is the number of rows wanted.
struct RatingParams : Record {
  std::optional<bool> withMe;
  std::optional<int32_t> count;
  String name;
};

struct RatingNamedParam : Record {
  std::optional<bool> withMe;
  std::optional<int32_t> count;
  String name;
};

struct UserSoloRatingData : Record {
  int32_t position = 0;
  Ref<ShortUserInfo> user;
  int64_t rp = 0;
  int32_t kills = 0;
  int32_t bestKills = 0;
  List<Ref<InsigniaCountData>> insigniaList;
};

struct UserSoloRatingListData : Record {
  List<Ref<UserSoloRatingData>> list;
};

struct GroupRatingData : Record {
  int32_t position = 0;
  Ref<ShortGroupInfo> group;
  int64_t score = 0;
  int32_t currentMemberCount = 0;
  int32_t maxMemberCount = 0;
  List<Ref<InsigniaCountData>> insigniaList;
};

struct GroupRatingListData : Record {
  List<Ref<GroupRatingData>> list;
};

struct GroupTournamentTopRatingData : Record {
  int32_t position = 0;
  Ref<ShortGroupInfo> group;
  int64_t score = 0;
  int32_t currentMemberCount = 0;
  int32_t maxMemberCount = 0;
  List<Ref<InsigniaCountData>> insigniaList;
};

struct GroupTournamentTopRatingListData : Record {
  List<Ref<GroupTournamentTopRatingData>> list;
};

struct ClanRatingListData : Record {
  List<Ref<ClanRatingData>> list;
};

/// A solo row as the rating screens hold it.
struct SoloTopRatingData : Record {
  int32_t position = 0;
  String avatar;
  int32_t rankIndex = 0;
  String flag;
  String nickname;
  int64_t repPoints = 0;
  int32_t kills = 0;
  int32_t bestKills = 0;
  List<Ref<InsigniaCountData>> insigniaList;
  String uuid;
  Ref<ShortUserInfo> user;
};

using SoloTopRatingDataComparer =
    RecordComparer<SoloTopRatingData, &SoloTopRatingData::position, &SoloTopRatingData::avatar,
                   &SoloTopRatingData::rankIndex, &SoloTopRatingData::flag, &SoloTopRatingData::nickname,
                   &SoloTopRatingData::repPoints, &SoloTopRatingData::uuid>;

struct SoloTopRating : Record {
  int32_t position = 0;
  String avatar;
  int32_t rankIndex = 0;
  String flag;
  String nickname;
  int64_t repPoints = 0;
  String uuid;
  List<Ref<InsigniaCountData>> insignias;
  int32_t userId = 0;
};

struct SoloTopRatingList : Record {
  List<Ref<SoloTopRating>> list;
};

}  // namespace tarvil::inline network
