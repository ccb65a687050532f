/*
 * Grows, compares and transforms axis-aligned boxes, and tests them against the six planes of a
 * projection.
 */
#include "engine/base/math/geometry.h"

namespace tarvil::inline engine {

void Bounds::Include(Vector3 point) {
  // An empty box has its minimum at infinity and its maximum at minus infinity, so the first point
  // sets both.
  min = glm::min(min, point);
  max = glm::max(max, point);
}

// Boxes that only share a face overlap too.
bool Bounds::Overlaps(const Bounds& other) const {
  return min.x <= other.max.x && min.y <= other.max.y && min.z <= other.max.z && other.min.x <= max.x &&
         other.min.y <= max.y && other.min.z <= max.z;
}

Bounds Bounds::Transformed(const Matrix4& transform) const {
  if (IsEmpty()) return {};
  const Vector3 center(transform * Vector4(Center(), 1));
  const Vector3 half = Size() * 0.5f;
  Vector3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(transform[axis])) * half[axis];
  return {center - reach, center + reach};
}

Frustum::Frustum(const Matrix4& toClip) {
  // GLM stores columns, and the planes are sums of rows. A point is inside when -w <= x <= w, and
  // likewise for y and z, so each plane is positive on the inner side.
  const Matrix4 rows = glm::transpose(toClip);
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const {
  // Infinite corners times a zero plane part would give NaN, which passes the test below.
  if (box.IsEmpty()) return false;
  for (const Vector4& plane : planes) {
    // Takes the corner farthest to the inner side; if that is outside, the whole box is. For the
    // plane (1, 0, 0, 1) and x in -3..-2, it gives -2 + 1 = -1.
    const float farthest = plane.x * (plane.x > 0 ? box.max.x : box.min.x) +
                           plane.y * (plane.y > 0 ? box.max.y : box.min.y) +
                           plane.z * (plane.z > 0 ? box.max.z : box.min.z);
    if (farthest + plane.w < 0) return false;
  }
  return true;
}

}  // namespace tarvil::inline engine
