/*
 * Collects the coloured and textured quads of a graphic and cuts them to shape. Plain and rounded
 * rectangles end up as pictures from the atlas, where a white spot serves for flat colour. The
 * cuts work on whatever has been added so far, so they belong after the shapes. `Reset` has to
 * come first, because the pixel density it sets is a divisor in snapping and hairlines.
 */
#include "engine/ui/graphics/ui_mesh.h"

#include <numbers>

#include "engine/ui/canvas/geometry.h"
#include "engine/ui/graphics/atlas.h"

namespace tarvil::inline engine {
namespace {

/// Larger corners are drawn from a picture of this size.
constexpr float kMaxCornerPixels = 400;

UiVertex Between(const UiVertex& a, const UiVertex& b, float share) {
  return {Lerp(a.position, b.position, share), Lerp(a.uv, b.uv, share), Lerp(a.color, b.color, share)};
}

// Walks the quad's edges and keeps corners on or in front of the line, adding a new corner where
// an edge crosses it. Depths of 3 and -1 put that corner at a share of 3 / 4. A corner exactly on
// the line makes the product 0, so it is not added twice.
void AddKeptPart(const UiMesh::Quad& quad, Vector2 point, Vector2 normal, std::vector<UiMesh::Quad>& kept) {
  std::array<UiVertex, 8> outline;
  size_t count = 0;
  for (size_t i = 0; i < quad.corners.size(); ++i) {
    const UiVertex& from = quad.corners[i];
    const UiVertex& to = quad.corners[(i + 1) % quad.corners.size()];
    const float fromDepth = glm::dot(from.position - point, normal);
    const float toDepth = glm::dot(to.position - point, normal);
    if (fromDepth >= 0) outline.at(count++) = from;
    if (fromDepth * toDepth < 0) outline.at(count++) = Between(from, to, fromDepth / (fromDepth - toDepth));
  }
  // Splits the outline into quads that fan out from corner 0. Five corners give 0-1-2-3 and
  // 0-3-4-4, the last one repeated to make a triangle. Fewer than three corners give nothing.
  for (size_t i = 1; i + 1 < count; i += 2) {
    kept.push_back({{outline[0], outline[i], outline[i + 1], outline[std::min(i + 2, count - 1)]}, quad.texture});
  }
}

}  // namespace

void UiMesh::Reset(float newPixelsPerUnit) {
  quads.clear();
  pixelsPerUnit = newPixelsPerUnit;
}

float UiMesh::Snap(float length) const { return std::round(length * pixelsPerUnit) / pixelsPerUnit; }

void UiMesh::AddRect(const Rect& rect, Color color) {
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  // A hairline thinner than a pixel could fall between two rows and vanish.
  AddPicture({rect.min, glm::max(rect.size, Vector2(1 / pixelsPerUnit))}, nullptr, {Atlas::WhiteUv(), {}}, color);
}

void UiMesh::AddQuad(const std::array<Vector2, 4>& corners, const std::array<Color, 4>& colors) {
  Quad& quad = quads.emplace_back();
  for (size_t i = 0; i < corners.size(); ++i) quad.corners[i] = {corners[i], Atlas::WhiteUv(), colors[i]};
}

void UiMesh::AddPicture(const Rect& rect, const Ref<Texture>& texture, const Rect& uv, Color color) {
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  const auto corner = [&](Vector2 at) { return UiVertex{rect.min + rect.size * at, uv.min + uv.size * at, color}; };
  quads.push_back({{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, texture});
}

// Nine patches from one picture of a corner: mirrored for the other corners, and its inner margin for the edges.
void UiMesh::AddRounded(const Rect& rect, const RoundedShape& shape, Color color) {
  const float largest = std::min(rect.size.x, rect.size.y) * 0.5f;
  if (largest <= 0 || color.a <= 0) return;
  const float wantedRadius = std::min(std::max({shape.radius, shape.rim, shape.blur}), largest);
  // Picture pixels per unit: those of the screen, or fewer when the corner would exceed the
  // largest picture, which is then stretched.
  const float density = std::min(pixelsPerUnit, kMaxCornerPixels / std::max(wantedRadius, shape.blur));
  // Rounds to whole pixels, but not past half the shorter side. With a half side of 4.5 pixels and
  // a radius as large, 5.0 and 4.51 give 4; a radius of 5 would turn the inner rectangle inside
  // out. The 0.01 absorbs float error.
  const int radius = FloorToInt(std::min(wantedRadius * density + 0.5f, largest * density + 0.01f));
  if (radius == 0) return AddRect(rect, color);

  const int rim = shape.rim > 0 ? std::max(1, RoundToInt(shape.rim * density)) : 0;
  const int blur = RoundToInt(shape.blur * density);
  const Atlas::Entry corner = Atlas::Get().Corner(radius, rim, blur);
  const Rect outer = Inflated(rect, static_cast<float>(blur) / density);
  const Rect inner = Inflated(rect, -static_cast<float>(radius) / density);
  const std::array<Vector2, 4> at{outer.min, inner.min, inner.Max(), outer.Max()};
  // Half a texel before the corner's `uv.min`, on its inner side. The middle patches have no uv
  // span there, so they stretch a single sample.
  const Vector2 edge = corner.uv.min - corner.uv.size / corner.box.size * 0.5f;
  const std::array<Vector2, 3> uvFrom{corner.uv.Max(), edge, corner.uv.min};
  const std::array<Vector2, 3> uvSpan{-corner.uv.size, Vector2(0), corner.uv.size};

  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && (rim > 0 || shape.hollow)) continue;
      AddPicture({{at[x].x, at[y].y}, {at[x + 1].x - at[x].x, at[y + 1].y - at[y].y}}, nullptr,
                 {{uvFrom[x].x, uvFrom[y].y}, {uvSpan[x].x, uvSpan[y].y}}, color);
    }
  }
}

void UiMesh::KeepSide(Vector2 point, Vector2 normal) {
  const size_t count = quads.size();
  // The quad is copied because the pieces are appended to the same vector, which may reallocate.
  // The originals are erased only after the loop.
  for (size_t i = 0; i < count; ++i) AddKeptPart(Quad(quads[i]), point, normal, quads);
  quads.erase(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(count));
}

void UiMesh::KeepSector(Vector2 center, float share, bool clockwise) {
  const float side = clockwise ? 1 : -1;
  const float angle = share * 2 * std::numbers::pi_v<float>;
  // The normal of the end ray, pointing back into the sector. Clockwise, a share of 0.25 gives (0,
  // 1), which leaves the upper part of the right half.
  const Vector2 beforeEnd{-std::cos(angle) * side, std::sin(angle)};
  const bool pastHalf = share > 0.5f;

  // Up to a half, one side is kept and then cut at the end ray. Past it, the far side is cut and
  // the whole near side added: 0.75 is a quarter plus a half. The last pass reads the originals
  // again, so nothing may be erased before it.
  const size_t count = quads.size();
  for (size_t i = 0; i < count; ++i) AddKeptPart(Quad(quads[i]), center, {pastHalf ? -side : side, 0}, quads);
  const size_t halved = quads.size();
  for (size_t i = count; i < halved; ++i) AddKeptPart(Quad(quads[i]), center, beforeEnd, quads);
  for (size_t i = 0; pastHalf && i < count; ++i) AddKeptPart(Quad(quads[i]), center, {side, 0}, quads);
  quads.erase(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(halved));
}

}  // namespace tarvil::inline engine
