#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math/geometry.h"
#include "engine/render/material.h"

namespace tarvil::inline engine {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Color32 color;
};

/// Triangles that never change. The corners of a front face run clockwise.
class Mesh : public Asset {
 public:
  /// A run of `Indices()` with one material.
  struct Part {
    Ref<Material> material;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };
  /// Neighbouring triangles of one part, so that a narrow view can skip most of a large mesh.
  struct Cluster {
    Bounds bounds;
    uint32_t part = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  /// Reorders the triangles within each part. Throws `FormatError` when an index or a part is out of range.
  Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Part> parts);

  /// A cube with sides of 1 around the origin.
  static Ref<Mesh> Box();
  /// A square with sides of 1 that faces back, towards a camera that looks forward.
  static Ref<Mesh> Quad();

  std::span<const MeshVertex> Vertices() const { return vertices; }
  std::span<const uint32_t> Indices() const { return indices; }
  std::span<const Part> Parts() const { return parts; }
  std::span<const Cluster> Clusters() const { return clusters; }
  const Bounds& GetBounds() const { return bounds; }

 private:
  friend class GpuMesh;

  void SplitIntoClusters(uint32_t part);

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Part> parts;
  std::vector<Cluster> clusters;
  Bounds bounds;
  std::unique_ptr<GpuCopy> gpuCopy;
};

}  // namespace tarvil::inline engine
