#pragma once

#include <optional>
#include <vector>

#include "engine/physics/internal/collision_body.h"
#include "engine/scene/world.h"

namespace tarvil::inline engine {

struct CastFilter {
  LayerMask layers;
  /// Nothing on this object or below it is hit.
  Handle<SceneObject> except;
};

/// The enabled colliders. A cast looks at the box of each, since it must ask each whether it has moved anyway;
/// a battle has a few hundred at most, with the whole of its scenery in one.
class CollisionWorld : public WorldSystem {
 public:
  static CollisionWorld& Get() { return World::System<CollisionWorld>(); }

  void Add(Collider& collider);
  void Remove(Collider& collider) { std::erase(colliders, &collider); }

  /// The nearest hit along the way: of the shape of `mover` where that is convex, and otherwise of the ray itself.
  std::optional<RaycastHit> Cast(const Ray& way, float distance, const CastFilter& filter,
                                 const Collider* mover = nullptr) const;

 private:
  static CollisionBody& BodyOf(const Collider& collider);

  std::vector<Collider*> colliders;
};

}  // namespace tarvil::inline engine
