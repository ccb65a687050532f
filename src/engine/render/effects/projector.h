#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace tarvil::inline engine {

/// A decal: prints its material on the meshes that lie ahead of it between its clip planes.
/// The print is made when the projector moves or its settings change, and then stays on those meshes as they move.
class Projector : public EffectRenderer {
 public:
  void AddTriangles(const Camera& camera, std::vector<MeshVertex>& corners) override;

  /// The side of the square picture.
  float size = 0.3f;
  float nearClipPlane = 0;
  float farClipPlane = 1;
  LayerMask ignoreLayers{0};
  Color color;

 private:
  struct Aim {
    Vector3 position;
    Quaternion rotation;
    Vector3 extent;

    bool operator==(const Aim&) const = default;
  };
  struct Print {
    Handle<MeshRenderer> surface;
    /// In the surface's own space.
    std::vector<MeshVertex> corners;
  };

  void Project();

  std::optional<Aim> aim;
  std::vector<Print> prints;
};

}  // namespace tarvil::inline engine
