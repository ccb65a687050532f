#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math/math.h"

namespace tarvil::inline engine {

/// Also the index of that part of a `Vector2`.
enum Axis : int32_t { kHorizontal, kVertical };

enum class Alignment : int32_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point of a unit square, y up, that the alignment names.
Vector2 PointOf(Alignment alignment);

/// Distances from the four edges. In a scene file: one number, `[x, y]`, or `[left, top, right, bottom]`.
struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vector2 Low() const { return {left, bottom}; }
  Vector2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const { return {rect.min + Low(), rect.size - Total()}; }
  bool operator==(const Padding&) const = default;
};

/// Of zero size when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);
Rect Union(const Rect& a, const Rect& b);
bool Overlap(const Rect& a, const Rect& b);
Rect Inflated(const Rect& rect, float amount);

/// What a transform does to the plane of the screen: depth is dropped, so a turn about x or y only foreshortens.
struct PlaneTransform {
  explicit PlaneTransform(const Matrix4& matrix) : x(matrix[0]), y(matrix[1]), origin(matrix[3]) {}

  Vector2 Apply(Vector2 point) const {
    return {origin.x + x.x * point.x + y.x * point.y, origin.y + x.y * point.x + y.y * point.y};
  }
  /// None when the plane is seen edge on or has no size.
  std::optional<Vector2> Undo(Vector2 point) const;
  Rect Bounds(const Rect& rect) const;

  Vector2 x;
  Vector2 y;
  Vector2 origin;
};

}  // namespace tarvil::inline engine
