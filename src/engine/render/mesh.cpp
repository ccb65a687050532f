/*
 * Validates a mesh as it is constructed and regroups each part's triangles into clusters with
 * bounds of their own. The constructor first checks the indices and positions, then splits part
 * after part, rewriting the index array in place. The built-in box and quad pass through the same
 * constructor.
 */
#include "engine/render/mesh.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {
namespace {

// The most triangles in a cluster. Larger groups are halved, so 1000 triangles become four
// clusters of 250.
constexpr size_t kTrianglesPerCluster = 256;

struct Triangle {
  std::array<uint32_t, 3> corners;
  Vector3 center;
};

// Compares the spread of the centers, not of the corners. Ties go to x, then to y.
int LongestAxis(std::span<const Triangle> triangles) {
  Bounds centers;
  for (const Triangle& triangle : triangles) centers.Include(triangle.center);
  const Vector3 size = centers.Size();
  if (size.x >= size.y && size.x >= size.z) return 0;
  return size.y >= size.z ? 1 : 2;
}

/// Halves the triangles across their longest side until the groups are small.
void Halve(std::span<Triangle> triangles, const auto& takeGroup) {
  if (triangles.size() <= kTrianglesPerCluster) return takeGroup(triangles);
  const int axis = LongestAxis(triangles);
  const size_t half = triangles.size() / 2;
  // Only parts the lower half from the upper, without a full sort. The split is by count, so the
  // recursion ends even when all centers coincide.
  std::ranges::nth_element(triangles, triangles.begin() + static_cast<ptrdiff_t>(half), {},
                           [axis](const Triangle& triangle) { return triangle.center[axis]; });
  // The lower half must be finished first: `SplitIntoClusters` writes each group right behind the
  // one before.
  Halve(triangles.first(half), takeGroup);
  Halve(triangles.subspan(half), takeGroup);
}

/// Squares of side 1, each facing along its normal from `distance` away.
Ref<Mesh> MeshOfSquares(std::initializer_list<Vector3> normals, float distance) {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  for (const Vector3& normal : normals) {
    // A normal along y needs another up direction, as its cross product with `kUp` would be zero.
    const Vector3 up = normal.y == 0 ? kUp : kForward;
    const Vector3 right = glm::cross(normal, up);
    // Runs before the corners are added, so `vertices.size()` is the index of this square's first
    // corner: the second square gets 4, 5, 6, 4, 6, 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
      vertices.push_back({normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv});
    }
  }
  const Mesh::Part whole{MakeRef<Material>(), 0, static_cast<uint32_t>(indices.size())};
  return MakeRef<Mesh>(std::move(vertices), std::move(indices), std::vector{whole});
}

}  // namespace

TARVIL_REFLECT(Mesh, Asset) {}

Mesh::Mesh(std::vector<MeshVertex> allVertices, std::vector<uint32_t> allIndices, std::vector<Part> allParts)
    : vertices(std::move(allVertices)), indices(std::move(allIndices)), parts(std::move(allParts)) {
  // Must come before the clusters are built, which look up vertices by these indices unchecked.
  if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices.size(); })) {
    throw FormatError("A triangle has a corner that the mesh lacks");
  }
  for (const MeshVertex& vertex : vertices) {
    // One NaN or infinite coordinate spoils the whole sum, so a single test covers all three.
    if (!std::isfinite(vertex.position.x + vertex.position.y + vertex.position.z)) {
      throw FormatError("A corner of the mesh is nowhere");
    }
    bounds.Include(vertex.position);
  }
  for (uint32_t part = 0; part < parts.size(); ++part) SplitIntoClusters(part);
}

void Mesh::SplitIntoClusters(uint32_t partIndex) {
  const Part& part = parts[partIndex];
  // With 12 indices, a part of 6 that starts at 6 fits, but one that starts at 9 would end at 15
  // and is refused.
  if (!part.material || part.indexCount % 3 != 0 || size_t{part.firstIndex} + part.indexCount > indices.size()) {
    throw FormatError("A part of the mesh is not whole");
  }
  std::vector<Triangle> triangles(part.indexCount / 3);
  uint32_t next = part.firstIndex;
  for (Triangle& triangle : triangles) {
    for (uint32_t& corner : triangle.corners) {
      corner = indices[next++];
      triangle.center += vertices[corner].position / 3.0f;
    }
  }

  // Back to the part's start. The corners were copied out above, so overwriting the indices loses
  // nothing, and the part keeps its range.
  next = part.firstIndex;
  Halve(std::span(triangles), [&](std::span<const Triangle> group) {
    Cluster cluster{.part = partIndex, .firstIndex = next, .indexCount = static_cast<uint32_t>(group.size() * 3)};
    for (const Triangle& triangle : group) {
      for (const uint32_t corner : triangle.corners) {
        indices[next++] = corner;
        cluster.bounds.Include(vertices[corner].position);
      }
    }
    clusters.push_back(cluster);
  });
}

// Squares share no vertices, since their normals differ: 24 vertices and 36 indices.
Ref<Mesh> Mesh::Box() { return MeshOfSquares({kRight, -kRight, kUp, -kUp, kForward, -kForward}, 0.5f); }

Ref<Mesh> Mesh::Quad() { return MeshOfSquares({-kForward}, 0); }

}  // namespace tarvil::inline engine
