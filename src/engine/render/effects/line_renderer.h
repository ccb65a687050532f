#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace tarvil::inline engine {

/// A ribbon through some points that always faces the camera: a tracer, say.
class LineRenderer : public EffectRenderer {
 public:
  void AddTriangles(const Camera& camera, std::vector<MeshVertex>& corners) override;

  std::vector<Vector3> points;
  /// Otherwise the points move with the object.
  bool worldSpace = false;
  float startWidth = 0.05f;
  float endWidth = 0.05f;
  Color startColor;
  Color endColor;
};

}  // namespace tarvil::inline engine
