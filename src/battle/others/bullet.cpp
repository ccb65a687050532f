/*
 * Runs the visible traces of a shot: the flying tracer, the line behind it and the hole it leaves.
 * A tracer goes back to its pool on collision or when its life ends, while a hole is destroyed.
 */
#include "battle/others/bullet.h"

#include "core/pools/pool_system.h"
#include "engine/async/waits.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/reflect.h"
#include "engine/render/effects/projector.h"

namespace tarvil::battle {

TARVIL_REFLECT(Bullet, Component) { TARVIL_FIELDS(lifeTime); }
TARVIL_REFLECT(BulletTrail, Component) { TARVIL_FIELDS(length); }
TARVIL_REFLECT(BulletProjector, Component) { TARVIL_FIELDS(distanceTolerance); }

namespace {

constexpr float kDecalSeconds = 3;

}  // namespace

void Bullet::OnCreate() {
  GetComponent<Rigidbody>()->onCollision.Subscribe(this, [this] { PoolSystem::Return(sceneObject, true); });
}

Routine Bullet::Expire() {
  co_await Delay(lifeTime);
  PoolSystem::Return(sceneObject, false);
}

void BulletTrail::OnCreate() {
  line = GetComponent<LineRenderer>();
  line->worldSpace = true;
}

void BulletTrail::OnLateUpdate() {
  const Vector3 head = sceneObject->GetPosition();
  // OnEnable clears the origin, so a reused tracer starts its line at the new muzzle and not where
  // it last flew.
  if (!origin) origin = head;
  // The tail stops at the origin: with a length of 8, the line is 3 long after 3 units and 8 long
  // after 20.
  line->points = {head, MoveTowards(head, *origin, length)};
}

void BulletProjector::OnStart() {
  sceneObject->DestroyAfter(kDecalSeconds);
  Projector& projector = *GetComponent<Projector>();
  const float near = projector.nearClipPlane;
  const Vector3 forward = sceneObject->Forward();
  const auto hit = Physics::Raycast(sceneObject->GetPosition() + forward * near, forward, projector.farClipPlane - near,
                                    LayerMask{~projector.ignoreLayers.bits});
  if (!hit) return;
  // The ray starts at the near plane, so its distance is added to that. Near 0.1, distance 0.5 and
  // tolerance 0.05 give planes at 0.55 and 0.65.
  projector.nearClipPlane = std::max(near + hit->distance - distanceTolerance, 0.0f);
  projector.farClipPlane = near + hit->distance + distanceTolerance;
}

}  // namespace tarvil::battle
