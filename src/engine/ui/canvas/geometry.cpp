/*
 * Reads paddings and names alignments for scene files, and does the interface's rectangle and
 * plane arithmetic, with y pointing up.
 */
#include "engine/ui/canvas/geometry.h"

#include "engine/reflect/json_mapping.h"
#include "engine/ui/canvas/scene_forms.h"

namespace tarvil::inline engine {
namespace {

bool ReadPadding(Padding& padding, const Json& json, JsonReader& reader) {
  if (json.IsObject()) return false;
  if (json.Items().size() == 2) {
    const auto both = reader.Read<Vector2>(json);
    // Two numbers are horizontal and vertical: [4, 8] gives 4 left and right, 8 top and bottom.
    padding = {both.x, both.y, both.x, both.y};
  } else {
    const auto edges = reader.Read<Vector4>(json);
    padding = {edges.x, edges.y, edges.z, edges.w};
  }
  return true;
}

}  // namespace

TARVIL_REFLECT(Alignment) {
  NameEnumerators(type,
                  {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
}

TARVIL_REFLECT(Padding) {
  TARVIL_FIELDS(left, top, right, bottom);
  type.ReadWith<ReadPadding>();
}

Vector2 PointOf(Alignment alignment) {
  // Values run row by row from the top: 5 is column 2, row 1, which gives (1, 0.5).
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  return Vector2(column, 2 - row) * 0.5f;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vector2 min = glm::max(a.min, b.min);
  // Rectangles that lie apart give a size of zero, not a negative one.
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vector2(0))};
}

Rect Union(const Rect& a, const Rect& b) {
  const Vector2 min = glm::min(a.min, b.min);
  return {min, glm::max(a.Max(), b.Max()) - min};
}

bool Overlap(const Rect& a, const Rect& b) {
  // Strict comparisons, so rectangles that only share an edge do not overlap.
  return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
         b.min.y < a.min.y + a.size.y;
}

Rect Inflated(const Rect& rect, float amount) { return {rect.min - amount, rect.size + 2 * amount}; }

std::optional<Vector2> PlaneTransform::Undo(Vector2 point) const {
  const float area = x.x * y.y - x.y * y.x;
  // Axes that are parallel or shrunk to nothing cannot be inverted. Otherwise, axes (2, 0) and (0,
  // 2) take an offset of (4, 6) back to (2, 3).
  if (std::abs(area) < 1e-8f) return std::nullopt;
  const Vector2 offset = point - origin;
  return Vector2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / area;
}

Rect PlaneTransform::Bounds(const Rect& rect) const {
  // The upright box around the transformed rectangle: a quarter turn makes 4x2 into 2x4.
  const Vector2 size = glm::abs(x * rect.size.x) + glm::abs(y * rect.size.y);
  return {Apply(rect.Center()) - size * 0.5f, size};
}

}  // namespace tarvil::inline engine
