/*
 * Steers the view to enemy heads, and fires by itself at a figure under the crosshair. The two
 * components share the fire system but no state: one holds on to a target and turns the mouse
 * look, the other reads the fire system's last target and counts how long it has been there. Both
 * work in their own frame update, and both keep their switches in observables that pass changes on
 * to the interface.
 */
#include "battle/aids/aim_bot.h"

#include "engine/async/waits.h"
#include "ui/bindings/forward.h"

namespace tarvil::battle {

TARVIL_REFLECT(AimBot, Component) {
  TARVIL_FIELDS(anotherPlayerManager, fireSystem, mouseLook, speed, onActiveChanged);
  TARVIL_METHODS(SetActive, Switch);
}
TARVIL_REFLECT(AvtoHit, Component) {
  TARVIL_FIELDS(PlayerModel, fireSystem, firstShotDelay, shotDelay, onAutoShootEnableChange, onWithoutZoomChange);
  TARVIL_METHODS(Switch, SwitchOnlyInZoom);
}

namespace {

// The collider's centre is local to the hit box, so it is converted to the world. Without a
// collider the box's own origin serves.
Vector3 CenterOf(const SceneObject& hitBox) {
  const auto collider = hitBox.GetComponent<Collider>();
  return hitBox.TransformPoint(collider ? collider->GetSolid().center : Vector3(0));
}

}  // namespace

void AimBot::OnCreate() {
  active.Subscribe(this, [this](bool value) {
    SetEnabled(value);
    onActiveChanged.Invoke(value);
    // Forgetting the target makes the assist choose afresh when it is switched on again.
    currentTarget = nullptr;
  });
}

void AimBot::OnUpdate() {
  if (mouseLook->manualControl) {
    currentTarget = nullptr;
    return;
  }
  // A living target is kept even if another enemy comes closer to the crosshair; a new search
  // needs the old one to be lost.
  if (!HasLivingTarget()) currentTarget = FindNearestTarget();
  if (currentTarget) TurnToTarget();
}

bool AimBot::HasLivingTarget() const {
  // The figure of one who left the battle goes to the pool alive, and may come back as a friend.
  return currentTarget && currentTarget->isEnemy && !currentTarget->isDead.Get() &&
         anotherPlayerManager->GetPlayerById(currentTarget->playerId) == currentTarget;
}

Handle<AnotherPlayerChar> AimBot::FindNearestTarget() const {
  const SceneObject& eye = *fireSystem->raycastObject;
  Handle<AnotherPlayerChar> nearest;
  float leastAngle = kInfinity;
  for (const auto& [id, figure] : anotherPlayerManager->Registry()) {
    if (figure->isDead.Get() || !figure->isEnemy || !figure->hitBoxHead) continue;
    // Nearness is the angle off the line of sight, not the distance: a far enemy 5 degrees off
    // wins over a close one 10 degrees off.
    const float angle = Angle(eye.Forward(), figure->hitBoxHead->GetPosition() - eye.GetPosition());
    if (angle >= leastAngle) continue;
    leastAngle = angle;
    nearest = figure;
  }
  return nearest;
}

void AimBot::TurnToTarget() const {
  const Quaternion wanted =
      LookRotation(CenterOf(*currentTarget->hitBoxHead) - fireSystem->raycastObject->GetPosition());
  // The step is capped by the frame's time: at 60 degrees a second, a frame of 0.02 seconds turns
  // the view by at most 1.2 degrees.
  mouseLook->SetTargetRot(ToEuler(RotateTowards(FromEuler(mouseLook->currentRot), wanted, speed * Time::Delta())));
}

void AvtoHit::OnStart() {
  ui::Forward(WithoutZoom, this, onWithoutZoomChange);
  ui::Forward(AutoShootEnabled, this, onAutoShootEnableChange);
}

bool AvtoHit::MayFire() const {
  return AutoShootEnabled.Get() && PlayerModel->canShoot.Get() &&
         (WithoutZoom.Get() || PlayerModel->scope.active.Get());
}

void AvtoHit::OnUpdate() {
  if (!MayFire()) return;
  const auto figure = fireSystem->lastTarget.As<AnotherPlayerChar>();
  if (!figure) {
    targetInCrossTime = 0;
    return;
  }
  // The time is not reset by a shot, so on the same figure `firstShotDelay` counts once, and
  // afterwards `shotDelay` alone sets the pace.
  if (figure->isDead.Get() || shot.IsRunning()) return;
  targetInCrossTime += Time::Delta();
  if (targetInCrossTime > firstShotDelay) shot = Shoot();
}

Routine AvtoHit::Shoot() {
  fireSystem->BangTurne();
  // This wait keeps the routine running, and that is what holds the next shot back.
  co_await Delay(shotDelay);
}

}  // namespace tarvil::battle
