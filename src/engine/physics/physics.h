#pragma once

#include <optional>

#include "engine/base/math/geometry.h"
#include "engine/physics/collider.h"

namespace tarvil::inline engine {

/// Where a ray or a moving body met a collider.
struct RaycastHit {
  Handle<Collider> collider;
  Vector3 point;
  /// Away from the surface, on the side from which it was met.
  Vector3 normal;
  float distance = 0;
};

class Physics {
 public:
  static constexpr LayerMask kDefaultLayers = LayerMask::All().Without(Layer::IgnoreRaycast);

  /// The nearest hit. A ray leaves a box, sphere or capsule that it starts in without hitting it.
  static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                           LayerMask layers = kDefaultLayers);
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           LayerMask layers = kDefaultLayers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layers);
  }
};

}  // namespace tarvil::inline engine
