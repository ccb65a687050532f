#pragma once

#include "battle/player/game_player_model.h"
#include "battle/player/recoil_control.h"
#include "battle/player/shot_target.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace tarvil::ui {
class Fade;
}

namespace tarvil::battle {

/// The local player's rifle. The client decides what a shot hit and keeps the magazine; the server decides the damage.
class FireSystem : public Component {
 public:
  /// Pulls the trigger.
  void BangTurne();
  /// Ignored while a reload is running.
  void Reload();

  Handle<GamePlayerModel> PlayerModel;
  /// The crosshair's ray starts here and runs along its forward direction.
  Handle<SceneObject> raycastObject;
  Handle<Camera> camera;
  /// What is under the crosshair.
  Handle<IShotTarget> lastTarget;
  bool alwaysHeadshot = false;

  /// The triggers of the arms' animations.
  static constexpr AnimatorId AReload{"Reload"};
  static constexpr AnimatorId AShoot{"Shoot"};

  // These two come with the rifle's model, and are unset without one.
  Handle<Animator> aim;
  Handle<SceneObject> shotSpawn;

  Handle<SceneObject> shotFromZoomSpawn;
  Handle<SceneObject> projectile;
  float shootSpeed = 0;
  Handle<SceneObject> projectorWall;
  Handle<SceneObject> projectorEnemy;
  Handle<RecoilControl> rEcoilControl;
  Handle<ui::Fade> hitmark;

  Handle<AudioSource> audio;
  Ref<AudioClip> shootGun50Cal;
  Ref<AudioClip> reloadFull;
  float volLowRange = 0.5f;
  float volHighRange = 1;

  /// In seconds.
  float reloadTime = 2.15f;
  float rateOfFire = 1.2f;
  float recoilForce = 0;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { subscriptions.Clear(); }

  void ApplyPlayerValues();
  void Fire();
  /// Tells the server and the target, and gives the template of the mark that the shot leaves, if any.
  Handle<SceneObject> ResolveShot();
  void PlaceDecal(const Handle<SceneObject>& decal) const;
  void LaunchBullet() const;
  Routine ReloadShortVol();
  Routine ReloadFireSystemVol();

  std::optional<RaycastHit> hit;
  Handle<Collider> lastCollider;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
