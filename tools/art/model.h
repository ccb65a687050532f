#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "art/image.h"

namespace tarvil::art {

struct Triangle {
  /// Clockwise when seen from outside.
  std::array<Vector3, 3> corners;
  std::array<Vector3, 3> colors;
  int material = 0;

  Vector3 Normal() const { return glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0])); }
  Vector3 Center() const { return (corners[0] + corners[1] + corners[2]) / 3.0f; }
  /// Where a corner lies on a texture that is projected along the nearest axis, one tile to the metre.
  Vector2 Projected(int corner) const;
  /// Stays clockwise under a mirroring matrix.
  Triangle Transformed(const Matrix4& matrix) const;
};
using Mesh = std::vector<Triangle>;

struct Placement {
  Vector3 position{0};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1};

  /// Reads `at`, `turn` and `scale`.
  static Placement Read(const Value& recipe);
  Matrix4 Matrix() const;
};

/// The local placement of every node of a model.
using Pose = std::vector<Placement>;

struct Material {
  std::string name;
  /// Empty for a material that shows vertex colours alone.
  Image texture;
  /// The metres that one repeat of the texture covers.
  float tile = 1;
  bool unlit = false;
};

struct Node {
  std::string name;
  /// Parents come before their children; -1 for a root.
  int parent = -1;
  Mesh mesh;
  /// Facts for the people who wire the model into a scene.
  std::map<std::string, std::string> notes;

  bool IsCollider() const { return name.starts_with("collider"); }
};

struct Clip {
  std::string name;
  std::vector<float> times;
  std::vector<Pose> frames;
};

/// Rigid meshes on a hierarchy of named nodes, in the game's axes.
struct Model {
  std::vector<Material> materials;
  std::vector<Node> nodes;
  Pose rest;
  std::vector<Clip> clips;

  /// The index of a node; `place` takes the blame when there is none.
  int NodeIndex(std::string_view name, const Value& place) const;
  /// From a node's space to the model's; -1 stands for the model itself.
  Matrix4 ToModel(int node, const Pose& pose) const;
  /// All that is drawn, in the model's space and the rest pose.
  Mesh VisibleMesh() const;
};

}  // namespace tarvil::art
