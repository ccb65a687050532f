/*
 * Steers a soldier's animator in two ways: a pose replaces its whole controller, and a rifle sets
 * the integer "Weapon" on it. Both values come from lists that are filled in as data. A pose or a
 * rifle that has no entry leaves the animator as it was.
 */
#include "content/models/human_switch_animation_controller.h"

#include "engine/base/core/log.h"
#include "engine/reflect/enums.h"
#include "engine/reflect/reflect.h"

namespace tarvil::content {

// The soldiers' line-up casts a column number to this type, so the values have to start at 0 and
// leave no gap.
TARVIL_ENUM(HumanAnimationControllerType, Idle, ManLie, ManSit, ManStay)
TARVIL_REFLECT(IdleAnimationByGunAsset::IdleAnimationByGun) { TARVIL_FIELDS(indexAnimation, nameGun); }
TARVIL_REFLECT(IdleAnimationByGunAsset, Asset) { TARVIL_FIELDS(idleAnimationByGun); }
TARVIL_REFLECT(HumanSwitchAnimationController::ControllerByType) { TARVIL_FIELDS(controler, type); }
TARVIL_REFLECT(HumanSwitchAnimationController, Component) {
  TARVIL_FIELDS(animator, controllerByType, debugSwitch, idleAnimationByGunAsset);
  TARVIL_METHODS(SetController, SwitchController);
}
TARVIL_REFLECT(WainIdleAnimation, StateBehaviour) {}

void HumanSwitchAnimationController::SetController(HumanAnimationControllerType type) {
  const auto pose = controllerByType.Find([&](const Ref<ControllerByType>& entry) { return entry->type == type; });
  if (!pose) return Log::Error("Dont find controller - {}", EnumName(type));
  animator->SetController(pose->controler);
}

Ref<IdleAnimationByGunAsset::IdleAnimationByGun> HumanSwitchAnimationController::GetIdleAnimationByGun(
    const String& gunName) const {
  if (!idleAnimationByGunAsset) return nullptr;
  const auto idle =
      idleAnimationByGunAsset->idleAnimationByGun.Find([&](const auto& entry) { return entry->nameGun == gunName; });
  if (idle) Log::Info("{}", idle->indexAnimation);
  return idle;
}

bool HumanSwitchAnimationController::SetIdleGunAnimation(const String& gunName) {
  const auto idle = GetIdleAnimationByGun(gunName);
  // The lookup gives nothing both when the asset isn't set and when it doesn't list the rifle.
  // "Weapon" then keeps the number of the rifle before.
  if (!idle || !animator) return false;
  animator->SetInteger("Weapon", idle->indexAnimation);
  return true;
}

void WainIdleAnimation::OnStateEnter(Animator&) { Log::Info("Enter"); }

}  // namespace tarvil::content
