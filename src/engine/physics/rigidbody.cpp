#include "engine/physics/rigidbody.h"

#include "engine/async/time.h"
#include "engine/physics/internal/collision_world.h"

namespace tarvil::inline engine {
namespace {

constexpr float kGravity = 9.81f;
/// The gap left to a surface, so that the next sweep does not start inside it.
/// It is less than a body falls in one step, so one at rest stays in touch with the ground.
constexpr float kSkin = 0.002f;
constexpr int kMostSlides = 3;

}  // namespace

TARVIL_REFLECT(Rigidbody, Component) { TARVIL_FIELDS(velocity, useGravity, collidesWith, onCollision); }

void Rigidbody::OnFixedUpdate() {
  float seconds = Time::kFixedDelta;
  if (useGravity) velocity.y -= kGravity * seconds;
  const Handle<Collider> touched = std::exchange(touching, nullptr);
  for (int slide = 0; slide < kMostSlides && IsActiveAndEnabled(); ++slide) {
    const std::optional<RaycastHit> hit = Travel(seconds);
    if (!hit) return;
    velocity -= hit->normal * glm::dot(velocity, hit->normal);
    const bool isNew = hit->collider != touched && hit->collider != touching;
    touching = hit->collider;
    if (isNew) onCollision.Invoke(*hit);
  }
}

std::optional<RaycastHit> Rigidbody::Travel(float& seconds) {
  const Ray way{sceneObject->GetPosition(), Normalized(velocity)};
  if (way.direction == Vector3()) return std::nullopt;
  const float speed = glm::length(velocity);
  const float distance = speed * seconds;

  const CastFilter filter{collidesWith, sceneObject};
  const std::optional<RaycastHit> hit =
      CollisionWorld::Get().Cast(way, distance, filter, GetComponent<Collider>().Get());
  const float travelled = hit ? hit->distance : distance;
  sceneObject->SetPosition(way.PointAt(travelled) + (hit ? hit->normal * kSkin : Vector3()));
  seconds -= travelled / speed;
  return hit;
}

void Rigidbody::OnDisable() {
  velocity = {};
  touching = nullptr;
}

}  // namespace tarvil::inline engine
