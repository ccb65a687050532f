/*
 * Shows a reward by choosing a template and placing a pooled copy of it under a parent.
 * `SetReward` asks the factory for the template, clears the parent, then fills and colours the new
 * widget. The view remembers both widget and colour, so that a later colour change reaches the
 * widget on show.
 */
#include "metagame/rewards/reward_ui.h"

#include "core/pools/pool_system.h"
#include "engine/reflect/enums.h"

namespace tarvil::metagame {

TARVIL_REFLECT(RewardUI, Component) {
  TARVIL_FIELDS(onForegroundColorChanged);
  TARVIL_PROPERTIES(ForegroundColor);
  TARVIL_METHODS(Set);
}

TARVIL_REFLECT(RewardUIFactory, Asset) { TARVIL_FIELDS(defaultRewardTemplate, rewardTemplates, forceDefault); }

TARVIL_REFLECT(RewardUIView, Component) {
  TARVIL_FIELDS(factory, root);
  TARVIL_PROPERTIES(ForegroundColor);
  TARVIL_METHODS(SetReward);
}

Handle<RewardUI> RewardUIFactory::GetTemplateForReward(const Ref<RewardInfo>& reward) const {
  if (forceDefault) return defaultRewardTemplate;
  // The first template with a matching type name wins. A type that no template has falls back to
  // the default.
  const auto match =
      rewardTemplates.Find([&](const Handle<RewardUI>& widget) { return EnumName(widget->GetType()) == reward->type; });
  return match ? match : defaultRewardTemplate;
}

void RewardUIView::SetReward(const Ref<RewardInfo>& reward) {
  const Handle<RewardUI> widget = factory ? factory->GetTemplateForReward(reward) : nullptr;
  if (!widget) return;
  const Handle<SceneObject> parent = root ? root : sceneObject;
  // Must come before `Instantiate`, or the new widget would go back to the pool with the old ones.
  PoolSystem::ReturnAllChildren(parent);
  rewardUi = PoolSystem::Instantiate(widget, parent);
  rewardUi->Set(reward);
  rewardUi->SetForegroundColor(foregroundColor);
}

void RewardUIView::SetForegroundColor(Color color) {
  foregroundColor = color;
  if (rewardUi) rewardUi->SetForegroundColor(color);
}

}  // namespace tarvil::metagame
