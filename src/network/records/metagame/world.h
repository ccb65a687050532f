/*
 * Holds the data that is the same for every player: prices and limits, weekly reward tables,
 * locations, avatars, regions, ratings and announcements. ModelConfig ties the reward tables
 * together: each is a RangeRewardList whose entries pair a range of places with the crystals and
 * insignia it earns. The remaining types are small replies, mostly a wrapper around one list.
 */
#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/common.h"
#include "network/tables/crud_data.h"

namespace tarvil::inline network {

struct RangeFromTo : Record {
  int32_t from = 0;
  int32_t to = 0;
};

struct WeekReward : Record {
  int32_t crystals = 0;
  String insigniaName;
};

/// The reward for a range of places.
struct RangeRewardEntry : Record {
  // Both references start null, so an entry is usable for a lookup only once range and reward have
  // been checked.
  Ref<RangeFromTo> range;
  Ref<WeekReward> reward;
};

// Nothing here sorts the entries or keeps their ranges apart, so code that looks up a place should
// not assume an order.
struct RangeRewardList : Record {
  List<Ref<RangeRewardEntry>> list;
};

// The numbers default to 0 and the tables to null. A config that was never filled therefore reads
// as free of charge with a group size of 0, so it must not be taken for real settings.
struct ModelConfig : Record {
  int32_t groupCreationPriceCrystals = 0;
  int32_t clanCreationPriceCrystals = 0;
  int32_t freeChatMessagesPerDay = 0;
  int32_t extraChatMessageCrystals = 0;
  int32_t groupMaxSize = 0;
  Ref<RangeRewardList> clanWeekRewards;
  Ref<RangeRewardList> groupTournamentWeekRewards;
  Ref<RangeRewardList> soloTournamentWeekRewards;
  Ref<RangeRewardList> soloBeginnerWeekRewards;
  Ref<RangeRewardList> soloExpertWeekRewards;
  Ref<RangeRewardList> soloWeekKillsRewards;
  Ref<RangeRewardList> groupWeekRewards;
};

struct WeekEventData : Record {
  Ref<TimeData> nextWeekDate;
};

struct LocationDescriptionFromServer : Record {
  String difficulty;
  int32_t maxPlayer = 0;
  int32_t minPlayerLevel = 0;
  int32_t maxPlayerGroup = 0;
  String name;
  int32_t duration = 0;
  int32_t zoneCount = 0;
};

struct ModelLocationsReply : Record {
  List<Ref<LocationDescriptionFromServer>> list;
};

struct AvatarOutput : Record {
  String gender;
  String name;
};

struct ModelAvatarReply : Record {
  List<Ref<AvatarOutput>> list;
};

struct RegionData : Record {
  int32_t id = 0;
  String name;
};

struct ModelRegionListData : Record {
  List<Ref<RegionData>> list;
};

struct ReputationRatingData : Record {
  int32_t crystalReward = 0;
  String name;
  int32_t rankindex = 0;
  int64_t repPoints = 0;
};

struct ModelReputationRatingReply : Record {
  List<Ref<ReputationRatingData>> list;
};

struct ServerInfoData : Record {
  int32_t usersOnlineCount = 0;
};

/// It is shown from `dateFrom` until `dateTo`.
struct AnnouncementData : Record {
  int32_t id = 0;
  Ref<TimeData> dateFrom;
  Ref<TimeData> dateTo;
  // Title and body each exist as a key and as a plain text; the record does not say which one is
  // filled, so a reader has to check.
  String titleLocKey;
  String bodyLocKey;
  String title;
  String body;
  String imageUrl;
};

using AnnouncementCrudData = CrudData<AnnouncementData, AnnouncementData, int32_t>;

}  // namespace tarvil::inline network
