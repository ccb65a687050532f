#pragma once

#include <memory>
#include <optional>

#include "engine/physics/physics.h"

namespace tarvil::inline engine {

/// A collider's solid at its place in the world, in the form that Bullet tests. Its hits name no collider.
class CollisionBody {
 public:
  CollisionBody();
  ~CollisionBody();

  /// Cheap when nothing has changed.
  void Follow(const SceneObject& object, const Solid& newSolid);

  bool IsConvex() const;
  std::optional<RaycastHit> Cast(const Ray& ray, float distance);
  /// Moves a convex body towards this one. One that overlaps it already hits it only by going deeper.
  std::optional<RaycastHit> Sweep(const CollisionBody& mover, Vector3 direction, float distance);

 private:
  struct Shape;

  const std::unique_ptr<Shape> shape;
  std::optional<Solid> solid;
  Vector3 scale;
  uint32_t placementVersion = 0;
  /// Empty while there is nothing to hit.
  Bounds bounds;
};

}  // namespace tarvil::inline engine
