#pragma once

#include "battle/matchmaking/model/current_game_status.h"
#include "battle/player/shot_target.h"
#include "content/models/human_switch_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/core/observable.h"
#include "engine/scene/signal.h"

namespace tarvil::battle {

/// The figure of another participant. It only acts out what it is told, and goes back to the pool after its death.
class AnotherPlayerChar : public Component, public IShotTarget {
 public:
  void Hit() override;
  void HitEnemyDamage(int32_t /*damage*/) { Hit(); }
  void Shot(Vector3 target);
  /// Launches a tracer, unless the figure has no barrel.
  void ShootBullet(Vector3 from, Vector3 to) const;
  Routine Reload();
  void SwitchSkin(content::HumanAnimationControllerType pose) { humanSwitch->SetController(pose); }
  void PlayDeath();

  Observable<bool> isDead{false};
  Observable<bool> isBot{false};
  Observable<bool> isReady{true};
  SignalBool onIsDead;
  SignalBool onIsBot;
  SignalBool onIsReady;
  Event<Handle<AnotherPlayerChar>, bool> EnabledChanged;

  String playerId;
  /// The id of the point that the server put it at.
  String spawnPoint;
  int32_t teamId = 0;
  bool isEnemy = false;
  Ref<ConnectedPlayer> playerInfo;

  /// The animator of its own object unless set.
  Handle<Animator> moveChar;
  Handle<content::HumanSwitchAnimationController> humanSwitch;
  /// The marker that the hint booster shows.
  Handle<SceneObject> imageFindEnemy;
  Handle<SceneObject> hitBoxHead;
  /// Put back at its parent's origin, should an animation have moved it.
  Handle<SceneObject> hackTransform;

  Handle<SceneObject> bulletTemplate;
  Handle<SceneObject> barrel;
  Handle<AudioSource> audioSource;
  Ref<AudioClip> shootSound;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { EnabledChanged.Invoke(this, false); }

  void OnIsDeadChanged(bool dead);
  void ResetHackTransform() const;
  Routine DeadCooldown();
};

}  // namespace tarvil::battle
