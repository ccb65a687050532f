/*
 * Holds the requests and replies around player profiles: search, lookup, update, personal
 * statistics and past groups and clans. A lookup goes out as UserAboutParams and its answer,
 * UserAboutReply, gathers the player's card, current equipment and statistics in one record.
 * History comes as lists of stays, each with an entry date and an optional exit date.
 */
#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/common.h"
#include "network/records/items/inventory.h"
#include "network/records/player/cards.h"
#include "network/records/player/settings.h"
#include "network/stats/stats_collection.h"

namespace tarvil::inline network {

enum class UserState { offline, online };

/// `state` is the name of a `UserState`.
struct UserSetStateData : Record {
  String state;
};

struct UserSearchData : Record {
  String name;
  Ref<PageRequest> page;
};

struct GroupUserInviteData : Record {
  String userUuid;
};

/// Either field identifies the player.
struct UserAboutParams : Record {
  String uuid;
  String nickname;
};

struct UserAboutReply : Record {
  String uuid;
  String nickname;
  String gender;
  String avatar;
  String flag;
  int32_t level = 0;
  int32_t rankindex = 0;
  bool online = false;
  // This and the four references below may be null, for instance for a player without a group or
  // clan, so test each before use.
  Ref<UserRifleData> currentRifle;
  Ref<UserArmorData> currentArmor;
  Ref<ShortGroupInfo> group;
  Ref<ShortClanData> clan;
  Ref<StatsCollection> stats;
};

/// Fill only what is to change.
struct UserUpdateParams : Record {
  String nickname;
  String gender;
  String avatar;
  String flag;
  String pushId;
  String lang;
  // Optional because a plain number could not tell an untouched region from region 0; the strings
  // and references have their own absent state.
  std::optional<int32_t> regionId;
  Ref<UserNotificationSettingsData> notification;
  Ref<UserSettingsBooster> boosterSettings;
  String clientSettings;
};

// Only a name and an upgrade count; the full items are the ones in UserAboutReply.
struct InventoryItemShortData : Record {
  String name;
  int32_t upgradeCount = 0;
};

struct UserInventoryShortData : Record {
  List<Ref<InventoryItemShortData>> rifleList;
  List<Ref<InventoryItemShortData>> armorList;
};

// The counters are raw totals, so a ratio such as hits to shots has to be computed by the reader,
// who must allow for shots being 0.
struct UserStatsPersonalReply : Record {
  int64_t totalBattles = 0;
  int64_t winBattles = 0;
  int64_t kills = 0;
  int64_t killsBest = 0;
  int64_t headshots = 0;
  int64_t shots = 0;
  int64_t hits = 0;
  int64_t rpTotal = 0;
  int64_t rpBest = 0;
  int64_t tasksPersonal = 0;
  int64_t tasksLocation = 0;
  int64_t created = 0;
  int64_t profileViewCount = 0;
  Ref<UserInventoryShortData> inventory;
};

struct UserGroupHistoryItemData : Record {
  String groupName;
  int64_t enterDate = 0;
  // Empty when no exit is recorded, which is not the same as a date of 0.
  std::optional<int64_t> exitDate;
};

struct UserGroupHistoryData : Record {
  List<Ref<UserGroupHistoryItemData>> list;
};

// The same shape as the group history item but with clanName, so the two lists cannot share one
// type under reflection by name.
struct UserClanHistoryItemData : Record {
  String clanName;
  int64_t enterDate = 0;
  std::optional<int64_t> exitDate;
};

struct UserClanHistoryReply : Record {
  List<Ref<UserClanHistoryItemData>> list;
};

}  // namespace tarvil::inline network
