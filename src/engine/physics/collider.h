#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace tarvil::inline engine {

class CollisionBody;

/// A solid in its object's own space.
struct Solid {
  enum class Kind { Box, Sphere, Capsule, Mesh };

  bool operator==(const Solid&) const = default;

  Kind kind = Kind::Box;
  Vector3 center;
  /// Of the box around it; for a mesh, its scale.
  Vector3 size{1};
  /// A capsule's long axis: 0, 1 or 2.
  int axis = 0;
  Ref<Mesh> mesh;
};

/// Something that rays and moving bodies hit while it is enabled. It is on its object's layer, and follows the object
/// wherever code or an animation moves it, without waiting for a frame.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  virtual Solid GetSolid() const = 0;

 private:
  friend class CollisionWorld;

  void OnEnable() final;
  void OnDisable() final;

  std::unique_ptr<CollisionBody> body;
};

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1};

  Solid GetSolid() const override { return {Solid::Kind::Box, center, size}; }
};

class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;

  Solid GetSolid() const override { return {Solid::Kind::Sphere, center, Vector3(2 * radius)}; }
};

class CapsuleCollider : public Collider {
 public:
  enum class Direction : int32_t { X, Y, Z };

  Vector3 center;
  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;
  Direction direction = Direction::Y;

  Solid GetSolid() const override;
};

/// The triangles of a mesh, hit from either side. It is for scenery: a change of its scale is slow.
class MeshCollider : public Collider {
 public:
  Ref<Mesh> mesh;

  Solid GetSolid() const override { return {.kind = Solid::Kind::Mesh, .mesh = mesh}; }
};

}  // namespace tarvil::inline engine
