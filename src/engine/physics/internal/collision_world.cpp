/*
 * Finds the nearest hit among the enabled colliders by asking each body in turn. Bodies are
 * brought up to date only when a cast needs them, through BodyOf.
 */
#include "engine/physics/internal/collision_world.h"

namespace tarvil::inline engine {

void CollisionWorld::Add(Collider& collider) {
  // A collider that is enabled again keeps its body, and with it the shape already built.
  if (!collider.body) collider.body = std::make_unique<CollisionBody>();
  colliders.push_back(&collider);
}

std::optional<RaycastHit> CollisionWorld::Cast(const Ray& way, float distance, const CastFilter& filter,
                                               const Collider* mover) const {
  // Also refuses what is not a number.
  if (!(glm::length(way.direction) > 0 && distance > 0 && std::isfinite(glm::length(way.origin)))) return std::nullopt;
  // A mover that is disabled has no shape here, so the ray is cast instead.
  const CollisionBody* shape = mover && mover->body && mover->IsEnabled() ? &BodyOf(*mover) : nullptr;

  std::optional<RaycastHit> nearest;
  for (Collider* collider : colliders) {
    const SceneObject& object = *collider->sceneObject;
    if (!filter.layers.Has(object.layer) || (filter.except && object.IsInside(filter.except))) continue;
    CollisionBody& body = BodyOf(*collider);
    const auto hit =
        shape && shape->IsConvex() ? body.Sweep(*shape, way.direction, distance) : body.Cast(way, distance);
    if (!hit) continue;
    nearest = hit;
    nearest->collider = collider;
    // Later bodies are tested only up to this hit, so the last one found is the nearest.
    distance = hit->distance;
  }
  return nearest;
}

CollisionBody& CollisionWorld::BodyOf(const Collider& collider) {
  collider.body->Follow(*collider.sceneObject, collider.GetSolid());
  return *collider.body;
}

}  // namespace tarvil::inline engine
