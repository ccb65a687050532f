#pragma once

#include <optional>

#include "art/model.h"

namespace tarvil::art {

/// The fraction of `span` after which a ray from `from` meets either side of the triangle.
std::optional<float> Intersect(const Triangle& triangle, Vector3 from, Vector3 span);

/// A mesh in a tree of boxes, for asking many times what lies between two points.
class Obstacles {
 public:
  explicit Obstacles(Mesh triangles);
  bool Block(Vector3 from, Vector3 to) const { return !mesh.empty() && Block(0, from, to - from, 1.0f / (to - from)); }

 private:
  /// Its first half follows it directly in `branches`; a leaf has no `secondHalf`.
  struct Branch {
    Vector3 low;
    Vector3 high;
    int begin;
    int end;
    int secondHalf = 0;
  };

  int Split(int begin, int end);
  bool Block(int branch, const Vector3& from, const Vector3& span, const Vector3& inverse) const;

  Mesh mesh;
  std::vector<Branch> branches;
};

/// Darkens the vertex colours where the sky or the sun is hidden, since the game draws no shadows of its own.
void BakeShade(Model& model, const Value& shade);

}  // namespace tarvil::art
