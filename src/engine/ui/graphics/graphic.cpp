/*
 * Paints a mesh that it builds again only when its look, its resolution or the atlas has changed.
 * The mesh and its bounds are kept in the object's own coordinates, and Paint hands them on with
 * the current transform, tint and clip, so a move or a change of the inherited tint needs no new
 * mesh. Subclasses supply the quads in BuildMesh.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/atlas.h"
#include "engine/ui/graphics/painter.h"

namespace tarvil::inline engine {
namespace {

constexpr float kTolerance = 1e-3f;

/// How much finer than the canvas an enlarged object is drawn. The steps are coarse, so that an animated scale does not
/// fill the atlas.
float DetailFor(float scale) {
  constexpr float kUnnoticed = 1.03f;
  constexpr float kSteps = 4;
  constexpr float kFinest = 4;
  // A scale of 1.1 gives ceil(4.399) / 4 = 1.25; the tolerance keeps 1.25 itself from slipping to
  // 1.5 through a rounding error.
  return scale <= kUnnoticed ? 1 : std::min(std::ceil(scale * kSteps - kTolerance) / kSteps, kFinest);
}

bool IsUpright(const PlaneTransform& plane, float scale) {
  return glm::length(plane.x - Vector2(scale, 0)) + glm::length(plane.y - Vector2(0, scale)) < kTolerance;
}

Rect BoundsOf(const UiMesh& mesh) {
  Vector2 min(kInfinity);
  Vector2 max(-kInfinity);
  for (const UiMesh::Quad& quad : mesh.quads) {
    for (const UiVertex& corner : quad.corners) {
      min = glm::min(min, corner.position);
      max = glm::max(max, corner.position);
    }
  }
  // Without quads this is infinite and meaningless; Paint returns before it uses such bounds.
  return {min, max - min};
}

}  // namespace

TARVIL_REFLECT(Graphic, UiComponent) {
  TARVIL_FIELDS(blocksInput);
  TARVIL_STORED_PROPERTIES(Color);
  TARVIL_PROPERTIES(Alpha);
  TARVIL_METHODS(SetColor, SetAlpha);
}

void Graphic::Paint(Painter& painter, const Inherited& state) {
  const Color tint = state.tint;
  if (tint.a <= 0) return;

  const PlaneTransform plane(sceneObject->LocalToWorld());
  const float scale = std::max(glm::length(plane.x), glm::length(plane.y));
  const float pixelsPerUnit = state.canvasScale * DetailFor(scale / state.canvasScale);
  if (isMeshStale || pixelsPerUnit != builtMesh.PixelsPerUnit() || atlasGeneration != Atlas::Get().Generation()) {
    isMeshStale = false;
    // Noted before building, so that if the atlas restarts during BuildMesh, the numbers differ
    // and the next Paint builds again.
    atlasGeneration = Atlas::Get().Generation();
    builtMesh.Reset(pixelsPerUnit);
    BuildMesh(builtMesh, GetRectTransform()->GetRect());
    meshBounds = BoundsOf(builtMesh);
  }
  if (builtMesh.quads.empty()) return;

  const Rect bounds = plane.Bounds(meshBounds);
  if (!Overlap(bounds, state.clip)) return;
  // Corners snap only where the transform's scale equals the mesh's resolution: an object enlarged
  // by 1.1 is built at 1.25 and stays unsnapped.
  painter.Add(builtMesh, {plane, bounds, state.clip, tint, SnapsToPixels() && IsUpright(plane, pixelsPerUnit)});
}

bool Graphic::CatchesPointerAt(Vector2 screenPoint) const {
  return blocksInput && GetRectTransform()->ContainsScreenPoint(screenPoint);
}

}  // namespace tarvil::inline engine
