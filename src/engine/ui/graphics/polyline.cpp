/*
 * Turns a list of points into quads, segment by segment. Two segments that meet share one sideways
 * vector at the joint, so their edges join without a gap. New points are copied in and mark the
 * look dirty.
 */
#include "engine/ui/graphics/polyline.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {
namespace {

Vector2 NormalOf(Vector2 from, Vector2 to) {
  const Vector2 direction = Normalized(to - from);
  return {-direction.y, direction.x};
}

/// From a joint to the edge of a line that is 2 wide. Sharp joints are blunted.
Vector2 Mitre(Vector2 normalBefore, Vector2 normalAfter) {
  constexpr float kLongest = 2;
  const Vector2 middle = Normalized(normalBefore + normalAfter);
  // For unit normals the dot product is the cosine of half the turn. A right angle gives 0.71, so
  // a mitre 1.41 long; the floor of 0.5 stops it at 2.
  return middle / std::max({glm::dot(middle, normalBefore), glm::dot(middle, normalAfter), 1 / kLongest});
}

}  // namespace

TARVIL_REFLECT(Polyline, Graphic) {
  TARVIL_FIELDS(relative);
  TARVIL_STORED_PROPERTIES(Points, Thickness);
}

void Polyline::SetPoints(List<Vector2> value) {
  points = value.Copy();
  MarkLookDirty();
}

void Polyline::BuildMesh(UiMesh& mesh, const Rect& rect) {
  const auto pointAt = [&](int index) {
    // The outer joints ask for a point beyond the list and get the end point again. With fewer
    // than two points the loop below never runs, so an empty list is not indexed.
    const Vector2 point = points[std::clamp(index, 0, points.Count() - 1)];
    return relative ? rect.min + rect.size * point : point;
  };
  const auto mitreAt = [&](int i) {
    return Mitre(NormalOf(pointAt(i - 1), pointAt(i)), NormalOf(pointAt(i), pointAt(i + 1)));
  };

  // A solid core between two strips that fade out over a pixel.
  const float pixel = 1 / mesh.PixelsPerUnit();
  // Thickness 2 and a pixel of 1 give offsets of -1.5, -0.5, 0.5 and 1.5, with half the alpha at
  // 1. Below one pixel the core has no width.
  const float core = std::max(0.0f, thickness - pixel) * 0.5f;
  const std::array<float, 4> across{-core - pixel, -core, core, core + pixel};
  const std::array<Color, 4> colors{GetColor().WithAlpha(0), GetColor(), GetColor(), GetColor().WithAlpha(0)};
  for (int i = 0; i + 1 < points.Count(); ++i) {
    const Vector2 from = pointAt(i);
    const Vector2 to = pointAt(i + 1);
    const Vector2 fromSide = mitreAt(i);
    const Vector2 toSide = mitreAt(i + 1);
    for (size_t strip = 0; strip < 3; ++strip) {
      const float low = across[strip];
      const float high = across[strip + 1];
      mesh.AddQuad({from + fromSide * low, from + fromSide * high, to + toSide * high, to + toSide * low},
                   {colors[strip], colors[strip + 1], colors[strip + 1], colors[strip]});
    }
  }
}

}  // namespace tarvil::inline engine
