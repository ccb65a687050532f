#pragma once

#include "engine/animation/animator.h"

namespace tarvil::content {

enum class HumanAnimationControllerType : int32_t { Idle, ManLie, ManSit, ManStay };

/// The value of the animator's "Weapon" for each rifle.
class IdleAnimationByGunAsset : public Asset {
 public:
  struct IdleAnimationByGun {
    int32_t indexAnimation = 0;
    String nameGun;
  };

  List<Ref<IdleAnimationByGun>> idleAnimationByGun;
};

/// Gives a soldier's animator the controller of a pose.
class HumanSwitchAnimationController : public Component {
 public:
  struct ControllerByType {
    Ref<AnimatorController> controler;
    HumanAnimationControllerType type = HumanAnimationControllerType::Idle;
  };

  void SetController(HumanAnimationControllerType type);
  void SwitchController() { SetController(debugSwitch); }
  Ref<IdleAnimationByGunAsset::IdleAnimationByGun> GetIdleAnimationByGun(const String& gunName) const;
  /// Tells the animator which rifle is held; false when the rifle has no idle pose.
  bool SetIdleGunAnimation(const String& gunName);
  Handle<Animator> GetAnimator() const { return animator; }

  Handle<Animator> animator;
  List<Ref<ControllerByType>> controllerByType;
  HumanAnimationControllerType debugSwitch = HumanAnimationControllerType::Idle;
  Ref<IdleAnimationByGunAsset> idleAnimationByGunAsset;
};

/// Logs each time its state is entered.
class WainIdleAnimation : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator) override;
};

}  // namespace tarvil::content
