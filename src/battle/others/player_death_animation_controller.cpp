/*
 * Ties the player's death to the animator and to the hiding of the hands. Death only arms the
 * hiding, by way of pendingHideHands; the hands go when the animation calls OnEyesOpened.
 */
#include "battle/others/player_death_animation_controller.h"

#include "engine/reflect/reflect.h"

namespace tarvil::battle {

TARVIL_REFLECT(PlayerDeathAnimationController, Component) {
  TARVIL_FIELDS(PlayerModel, PlayerAnimator, playerAnimatorDeadProp, pendingHideHandsEvent);
  TARVIL_PROPERTIES(ShowHands, PendingHideHands);
  TARVIL_METHODS(OnEyesOpened, OnEyesClosed);
}

void PlayerDeathAnimationController::OnCreate() {
  pendingHideHands.Subscribe(this, &PlayerDeathAnimationController::OnPendingHideHandsChanged);
}

void PlayerDeathAnimationController::OnEnable() {
  subscriptions += PlayerModel->isDead.Subscribe(this, &PlayerDeathAnimationController::OnIsDeadChanged);
}

void PlayerDeathAnimationController::OnIsDeadChanged(bool isDead) {
  if (isDead) {
    SetPendingHideHands(true);
  } else {
    // A revival before the animation event disarms the hiding, or a late event would hide the
    // hands of a living player.
    hideHandsOnEvent = false;
    SetShowHands(true);
  }
  PlayerAnimator->SetBool(playerAnimatorDeadProp, isDead);
}

void PlayerDeathAnimationController::OnPendingHideHandsChanged(bool pending) {
  if (!pending) return;
  hideHandsOnEvent = true;
  // Lowered again so that the next death is a fresh change; the test above ends the call for
  // false.
  SetPendingHideHands(false);
  pendingHideHandsEvent.Invoke();
}

void PlayerDeathAnimationController::OnEyesOpened() {
  if (std::exchange(hideHandsOnEvent, false)) SetShowHands(false);
}

}  // namespace tarvil::battle
