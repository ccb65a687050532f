/*
 * Lists the widgets' events for reflection and holds the two longer `Set` bodies: one sends a
 * bonus name and then its count, the other an insignia name in lower case.
 */
#include "metagame/rewards/reward_kinds.h"

#include "engine/base/text/text.h"

namespace tarvil::metagame {

TARVIL_REFLECT(RewardUIUndefined, RewardUI) {}
TARVIL_REFLECT(RewardUIGold, RewardUI) { TARVIL_FIELDS(onGold); }
TARVIL_REFLECT(RewardUICrystals, RewardUI) { TARVIL_FIELDS(onCrystalsChanged); }
TARVIL_REFLECT(RewardUIAllBonuses, RewardUI) { TARVIL_FIELDS(onCountChange); }
TARVIL_REFLECT(RewardUIBonuses, RewardUI) { TARVIL_FIELDS(onBonusNameChanged, onBonusCountChanged); }
TARVIL_REFLECT(RewardUIRndItemTier, RewardUI) { TARVIL_FIELDS(onTierChange); }
TARVIL_REFLECT(RewardUIInsignia, RewardUI) { TARVIL_FIELDS(onInsigniaIdChanged); }
TARVIL_REFLECT(ProductUI, RewardUI) { TARVIL_FIELDS(productType, rewardInfoProp); }

void RewardUIBonuses::Set(const Ref<RewardInfo>& reward) {
  onBonusNameChanged.Invoke(reward->bonusType);
  onBonusCountChanged.Invoke(reward->amount);
}

void RewardUIInsignia::Set(const Ref<RewardInfo>& reward) {
  // `ToLower` is kept away from a null name; otherwise "medal_topWeekSolo" goes out as
  // "medal_topweeksolo".
  onInsigniaIdChanged.Invoke(reward->name.IsNull() ? String() : String(ToLower(reward->name)));
}

}  // namespace tarvil::metagame
