/*
 * Builds a line's ribbon as one quad for each pair of neighbouring points, anew for each camera
 * that draws it. Neighbouring quads take the same two corners at their common point, so the ribbon
 * has no cracks at its bends.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(LineRenderer, EffectRenderer) {
  TARVIL_FIELDS(points, worldSpace, startWidth, endWidth, startColor, endColor);
}

void LineRenderer::AddTriangles(const Camera& camera, std::vector<MeshVertex>& corners) {
  if (points.size() < 2) return;
  const int last = static_cast<int>(points.size()) - 1;
  const auto pointAt = [&](int index) {
    // Clamping lets the ends ask for a neighbour beyond them, where they take the direction of
    // their only segment.
    const Vector3 point = points[std::clamp(index, 0, last)];
    return worldSpace ? point : sceneObject->TransformPoint(point);
  };
  const auto edgeAt = [&](int index, float side) -> MeshVertex {
    const float share = static_cast<float>(index) / static_cast<float>(last);
    const Vector3 view = pointAt(index) - camera.sceneObject->GetPosition();
    // Square to both the line and the view, which turns the ribbon's flat side to the eye. An
    // inner point takes the direction between its two neighbours.
    const Vector3 across = Normalized(glm::cross(pointAt(index + 1) - pointAt(index - 1), view));
    // The built-in spot is drawn out along its middle, which gives soft sides and full ends.
    const bool hasOwnTexture = material && material->texture;
    return {.position = pointAt(index) + across * (side - 0.5f) * Lerp(startWidth, endWidth, share),
            .uv = {hasOwnTexture ? share : 0.5f, side},
            .color = Color32::Of(Lerp(startColor, endColor, share))};
  };
  for (int i = 0; i < last; ++i) AddQuad(corners, {edgeAt(i, 0), edgeAt(i, 1), edgeAt(i + 1, 1), edgeAt(i + 1, 0)});
}

}  // namespace tarvil::inline engine
