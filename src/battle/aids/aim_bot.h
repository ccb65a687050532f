#pragma once

#include "battle/others/another_player_manager.h"
#include "battle/player/fire_system.h"
#include "battle/player/mouse_look.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// The aim assist: turns the view to the head of the enemy nearest the crosshair, while no finger is aiming.
class AimBot : public Component {
 public:
  void SetActive(bool value) { active.Set(value); }
  void Switch() { SetActive(!active.Get()); }

  Handle<AnotherPlayerManager> anotherPlayerManager;
  Handle<FireSystem> fireSystem;
  Handle<MouseLook> mouseLook;
  /// In degrees a second.
  float speed = 60;
  Handle<AnotherPlayerChar> currentTarget;
  ui::UniEventBool onActiveChanged;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool HasLivingTarget() const;
  Handle<AnotherPlayerChar> FindNearestTarget() const;
  void TurnToTarget() const;

  Observable<bool> active{false};
};

/// Automatic fire: pulls the trigger once a living figure has stayed under the crosshair for a moment.
class AvtoHit : public Component {
 public:
  void Switch() { AutoShootEnabled.Set(!AutoShootEnabled.Get()); }
  void SwitchOnlyInZoom() { WithoutZoom.Set(!WithoutZoom.Get()); }

  Observable<bool> AutoShootEnabled{false};
  /// It also fires from the hip.
  Observable<bool> WithoutZoom{false};

  Handle<GamePlayerModel> PlayerModel;
  Handle<FireSystem> fireSystem;
  /// In seconds.
  float firstShotDelay = 0;
  float shotDelay = 0;
  SignalBool onAutoShootEnableChange;
  SignalBool onWithoutZoomChange;

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool MayFire() const;
  Routine Shoot();

  Routine shot;
  float targetInCrossTime = 0;
};

}  // namespace tarvil::battle
