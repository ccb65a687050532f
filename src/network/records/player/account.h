/*
 * Holds the signed-in player's account, the partial form that reports changes to it, and smaller
 * records around statistics and the end of a session. Statistics travel as a StatsCollection
 * rather than as separate fields, except in UserInfoOld, which spells them out.
 */
#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/items/inventory.h"
#include "network/records/player/settings.h"
#include "network/stats/stats_collection.h"

namespace tarvil::inline network {

/// The whole record of the signed-in player.
struct AccountInfo : Record {
  // The checks run left to right, so a null account or null stats gives false before anything is
  // dereferenced. An account with an empty collection is also rejected.
  static bool CheckIsValid(const Ref<AccountInfo>& account) {
    return account && account->stats && account->stats->Size() > 0;
  }

  // Created along with the record, while in AccountInfoChanged the reference starts null, which
  // there means that no statistics changed.
  Ref<StatsCollection> stats = MakeRef<StatsCollection>();
  String yourUUID;
  Ref<UserInventoryData> inventory;
  Ref<UserSettingsData> settings;
};

/// Only what has changed is present.
struct AccountInfoChanged : Record {
  Ref<StatsCollection> stats;
  String activeRifleName;
  String activeArmorName;
  Ref<UserSettingsData> settings;
};

struct AccountStatsData : Record {
  Ref<StatsCollection> stats;
  String yourUUID;
};

struct UserInfo : Record {
  Ref<StatsCollection> stats;
};

struct UserInfoOld : Record {
  String avatar;
  String gender;
  int64_t level = 0;
  int64_t levelExp = 0;
  int64_t money = 0;
  String nickname;
  int64_t remainToNextLevelExp = 0;
  int64_t totalExp = 0;
};

struct SessionDisconnectData : Record {
  String cause;
};

}  // namespace tarvil::inline network
