/*
 * Ties the names of reward calls and events to the record types that go with them, so a caller
 * picks a constant and the compiler knows the types. A method constant carries a request type and
 * a reply type, an event constant a single payload type. They are `inline constexpr`, so sources
 * that include this header share one object per name and no start-up order has to be kept.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/common.h"
#include "network/records/metagame/daily.h"
#include "network/records/metagame/rewards.h"

namespace tarvil::inline network {

namespace ClientApi::daily {
// The three claims have the same signature, so the compiler cannot tell one from another: the
// string alone decides which reward is claimed.
inline constexpr ApiMethod<NoParams, RewardData> claim_entry{"user.dailyreward.claim_entry"};
inline constexpr ApiMethod<NoParams, RewardData> claim_match3{"user.dailyreward.claim_match3"};
inline constexpr ApiMethod<NoParams, RewardData> claim_win5{"user.dailyreward.claim_win5"};
}  // namespace ClientApi::daily

namespace ClientApi::achievement {
inline constexpr ApiMethod<StringNameParam, NoReply> achievement_take{"achievement.take"};
}  // namespace ClientApi::achievement

namespace ClientApi::reward {
inline constexpr ApiMethod<RewardAcceptRequest, RewardData> reward_accept{"reward.accept"};
}  // namespace ClientApi::reward

namespace ClientEvents::daily {
inline constexpr ApiEvent<DailyRewardData> daily_reward{"event.daily.login_reward"};
inline constexpr ApiEvent<DailyPersonalTasksData> daily_tasks_personal{"event.daily.tasks.personal"};
inline constexpr ApiEvent<DailyLocationTasksData> daily_tasks_location{"event.daily.tasks.location"};
}  // namespace ClientEvents::daily

namespace ClientEvents::reward {
inline constexpr ApiEvent<RewardsData> rewards{"event.rewards_list"};
inline constexpr ApiEvent<RewardsUpdateData> rewards_update{"event.rewards_update"};
}  // namespace ClientEvents::reward

namespace ClientEvents::achievement {
inline constexpr ApiEvent<AchievementUpdateData> achievement_update{"event.achievement_update"};
inline constexpr ApiEvent<AchievementData> achievements{"event.achievements"};
}  // namespace ClientEvents::achievement

namespace AccountApi {
using ClientApi::achievement::achievement_take;
}  // namespace AccountApi

}  // namespace tarvil::inline network
