#pragma once

#include "battle/player/game_player_model.h"
#include "engine/animation/animator.h"
#include "engine/scene/signal.h"

namespace tarvil::battle {

/// Plays the local player's death, and has the arms hidden once the animation says that nobody would notice.
class PlayerDeathAnimationController : public Component {
 public:
  bool GetShowHands() const { return PlayerModel->showHands.Get(); }
  void SetShowHands(bool value) { PlayerModel->showHands.Set(value); }
  bool GetPendingHideHands() const { return pendingHideHands.Get(); }
  void SetPendingHideHands(bool value) { pendingHideHands.Set(value); }

  // Animation events.
  void OnEyesOpened();
  void OnEyesClosed() {}

  Handle<GamePlayerModel> PlayerModel;
  Handle<Animator> PlayerAnimator;
  String playerAnimatorDeadProp = "dead";
  Signal<> pendingHideHandsEvent;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  void OnIsDeadChanged(bool isDead);
  void OnPendingHideHandsChanged(bool pending);

  Observable<bool> pendingHideHands{false};
  bool hideHandsOnEvent = false;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
