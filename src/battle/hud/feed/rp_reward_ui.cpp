/*
 * Raises one announcement for each award in a server reward event, in list order, so an empty list
 * announces nothing.
 */
#include "battle/hud/feed/rp_reward_ui.h"

#include "network/protocol/battle_api.h"

namespace tarvil::battle {

TARVIL_REFLECT(RpRewardUI, Component) { TARVIL_FIELDS(onTextAdded); }

void RpRewardUI::AddRp(const String& key, int32_t points) {
  // An award of 25 sends its type as the key, with "$rp" standing for "25".
  onTextAdded.Invoke({.key = key, .variables = {"$rp", fmt::to_string(points)}});
}

void RpRewardUI::OnEnable() {
  const auto announce = [this](const Ref<EventGameRpRewardData>& awards) {
    for (const Ref<RpBonusValue>& award : awards->list) AddRp(award->type, award->rp);
  };
  subscriptions += Network().AddEventListener(ClientEvents::battle::rpReward, {this, announce});
}

}  // namespace tarvil::battle
