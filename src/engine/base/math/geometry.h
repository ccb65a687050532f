#pragma once

#include <array>

#include "engine/base/math/math.h"

namespace tarvil::inline engine {

struct Ray {
  Vector3 origin;
  /// Of length 1.
  Vector3 direction = kForward;

  Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. It starts empty.
struct Bounds {
  Vector3 min{kInfinity};
  Vector3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return max - min; }

  void Include(Vector3 point);
  bool Overlaps(const Bounds& other) const;
  /// The box around this one after the transform.
  Bounds Transformed(const Matrix4& transform) const;
};

/// What a projection can see.
class Frustum {
 public:
  /// Boxes are then given in the space that `toClip` starts from.
  explicit Frustum(const Matrix4& toClip);

  /// May say yes to a box just outside a corner.
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vector4, 6> planes;
};

}  // namespace tarvil::inline engine
