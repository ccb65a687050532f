/*
 * Turns a figure towards its target and feeds two wandering angles to its animator. Nothing moves
 * until isInit is set; from then on OnUpdate turns, wanders and, whenever onmove is set, has
 * RandomLook draw a new drift.
 */
#include "battle/others/look_player_at.h"

#include "battle/player/world_obj.h"
#include "engine/async/waits.h"
#include "engine/base/math/random.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/world.h"

namespace tarvil::battle {

TARVIL_REFLECT(LookPlayerAt, Component) { TARVIL_FIELDS(isInit, target, animator, speedY, rangeX, rangeY, onmove); }

namespace {

constexpr float kSecondsPerDrift = 10;

}  // namespace

void LookPlayerAt::OnStart() {
  if (isInit && !animator) animator = GetComponent<Animator>();
}

void LookPlayerAt::OnUpdate() {
  if (!isInit) return;
  FaceTarget();
  Wander();
  if (onmove) RandomLook();
}

void LookPlayerAt::FaceTarget() {
  if (!target) target = World::Current().FindComponent<WorldObj>()->spawnGG;
  Vector3 direction = target->GetPosition() - sceneObject->GetPosition();
  // Dropping the height keeps the figure upright when the target stands higher or lower.
  direction.y = 0;
  // The factor is a share of the remaining turn: 0.02 seconds at speed 1 covers 2 percent, so the
  // turn slows as it closes.
  sceneObject->SetRotation(Slerp(sceneObject->GetRotation(), LookRotation(direction), Time::Delta() * speedY));
}

void LookPlayerAt::Wander() {
  // The cosine changes sign with time, so one drift carries the angles both ways.
  const auto swing = static_cast<float>(std::cos(Time::Now()));
  angleXspeed = Clamp(angleXspeed + newvalueX * swing, rangeX.x, rangeX.y);
  angleYspeed = Clamp(angleYspeed + newvalueY * swing, rangeY.x, rangeY.y);
  animator->SetFloat("AngleX", angleXspeed);
  animator->SetFloat("AngleY", angleYspeed);
}

Routine LookPlayerAt::RandomLook() {
  // Cleared before the wait, or OnUpdate would start another routine in the next frame.
  onmove = false;
  oldvalueY = angleYspeed;
  oldvalueX = angleXspeed;
  newvalueY = Random::Range(-1.0f, 1.0f);
  newvalueX = Random::Range(-1.0f, 1.0f);
  co_await Delay(kSecondsPerDrift);
  onmove = true;
}

}  // namespace tarvil::battle
