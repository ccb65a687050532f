#include "network/records/metagame/rewards.h"

namespace tarvil::inline network {

TARVIL_ENUM(ProductType, none, gold, crystals, all_game_bonuses, game_bonus, random_item_tier, insignia, armor_camo,
            armor_addon, rifle_camo, rifle_addon, user_avatar, rifle, armor)
TARVIL_ENUM(RewardSourceType, gift, solo_tournament, solo_tournament_week_win, collect_medals, collect_orders,
            top_week_solo, top_week_group, rank_up, group_tournament, group_tournament_week, clan_tournament_week,
            gift_from_user, top_week_solo_kills, promotion_complete)
TARVIL_RECORD(RewardData, Record, type, amount, bonusType, name, intId, tier)
TARVIL_RECORD(RewardEntryMetaData, Record, user, position)
TARVIL_RECORD(RewardEntryData, Record, id, source, reward, meta)
TARVIL_RECORD(RewardsData, Record, list)
TARVIL_RECORD(RewardsUpdateData, Record, add, removeIds)
TARVIL_RECORD(RewardAcceptRequest, Record, id)
TARVIL_RECORD(AchievementUpdateData, Record, name, value, level, nextLevelValue, levelTaken, rewardCrystals)
TARVIL_RECORD(AchievementData, Record, list)

}  // namespace tarvil::inline network
