#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/player/cards.h"

namespace tarvil::inline network {

enum class ProductType {
  none,
  gold,
  crystals,
  all_game_bonuses,
  game_bonus,
  random_item_tier,
  insignia,
  armor_camo,
  armor_addon,
  rifle_camo,
  rifle_addon,
  user_avatar,
  rifle,
  armor
};

enum class RewardSourceType {
  gift,
  solo_tournament,
  solo_tournament_week_win,
  collect_medals,
  collect_orders,
  top_week_solo,
  top_week_group,
  rank_up,
  group_tournament,
  group_tournament_week,
  clan_tournament_week,
  gift_from_user,
  top_week_solo_kills,
  promotion_complete
};

/// What a reward gives. `type` is the name of a `ProductType`, possibly of one that this client does not know.
struct RewardData : Record {
  String type;
  int32_t amount = 0;
  String bonusType;
  String name;
  int32_t intId = 0;
  int32_t tier = 0;
};

struct RewardEntryMetaData : Record {
  Ref<ShortUserInfo> user;
  std::optional<int32_t> position;
};

/// A reward that waits to be accepted. `source` is the name of a `RewardSourceType`.
struct RewardEntryData : Record {
  int64_t id = 0;
  String source;
  Ref<RewardData> reward;
  Ref<RewardEntryMetaData> meta;
};

struct RewardsData : Record {
  List<Ref<RewardEntryData>> list;
};

struct RewardsUpdateData : Record {
  List<Ref<RewardEntryData>> add;
  List<int64_t> removeIds;
};

struct RewardAcceptRequest : Record {
  int64_t id = 0;
};

struct AchievementUpdateData : Record {
  String name;
  std::optional<int32_t> value;
  std::optional<int32_t> level;
  std::optional<int32_t> nextLevelValue;
  std::optional<int32_t> levelTaken;
  std::optional<int32_t> rewardCrystals;
};

struct AchievementData : Record {
  List<Ref<AchievementUpdateData>> list;
};

}  // namespace tarvil::inline network
