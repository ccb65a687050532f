/*
 * Moves triangles from node space to model space. A node's matrix is the product of the local
 * placements from its root down to itself, and the visible mesh is the drawn nodes' triangles put
 * through those matrices.
 */
#include "art/model.h"

namespace tarvil::art {

Vector2 Triangle::Projected(int corner) const {
  const Vector3 facing = glm::abs(Normal());
  const Vector3& point = corners[corner];
  // Drops the axis that the normal follows most, so a floor with normal (0, 1, 0) is mapped by z
  // and x.
  if (facing.x >= facing.y && facing.x >= facing.z) return {point.z, point.y};
  return facing.y >= facing.z ? Vector2(point.z, point.x) : Vector2(point.x, point.y);
}

Triangle Triangle::Transformed(const Matrix4& matrix) const {
  Triangle moved = *this;
  for (auto& corner : moved.corners) corner = matrix * Vector4(corner, 1);
  // A negative determinant means mirroring, which reverses the winding; swapping two corners, with
  // their colours, restores it.
  if (glm::determinant(glm::mat3(matrix)) < 0) {
    std::swap(moved.corners[1], moved.corners[2]);
    std::swap(moved.colors[1], moved.colors[2]);
  }
  return moved;
}

Placement Placement::Read(const Value& recipe) {
  return {recipe.Triple("at", Vector3(0)), FromEuler(recipe.Triple("turn", Vector3(0))),
          recipe.Triple("scale", Vector3(1))};
}

Matrix4 Placement::Matrix() const {
  // Applied to a point from right to left: scale, then rotation, then position.
  return glm::scale(glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation), scale);
}

int Model::NodeIndex(std::string_view name, const Value& place) const {
  const auto found = std::ranges::find(nodes, name, &Node::name);
  if (found == nodes.end()) place.Fail(fmt::format("there is no node '{}'", name));
  return static_cast<int>(found - nodes.begin());
}

Matrix4 Model::ToModel(int node, const Pose& pose) const {
  return node < 0 ? Matrix4(1) : ToModel(nodes[node].parent, pose) * pose[node].Matrix();
}

Mesh Model::VisibleMesh() const {
  Mesh mesh;
  for (int node = 0; node < std::ssize(nodes); ++node) {
    if (nodes[node].IsCollider()) continue;
    const Matrix4 matrix = ToModel(node, rest);
    for (const auto& triangle : nodes[node].mesh) mesh.push_back(triangle.Transformed(matrix));
  }
  return mesh;
}

}  // namespace tarvil::art
