/*
 * Describes the colliders' fields to the reflection system, and enters each collider in the
 * collision world while it is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/collision_world.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(Collider, Component) {}
TARVIL_REFLECT(BoxCollider, Collider) { TARVIL_FIELDS(center, size); }
TARVIL_REFLECT(SphereCollider, Collider) { TARVIL_FIELDS(center, radius); }
TARVIL_ENUM(CapsuleCollider::Direction, X, Y, Z)
TARVIL_REFLECT(CapsuleCollider, Collider) { TARVIL_FIELDS(center, radius, height, direction); }
TARVIL_REFLECT(MeshCollider, Collider) { TARVIL_FIELDS(mesh); }

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { CollisionWorld::Get().Add(*this); }
void Collider::OnDisable() { CollisionWorld::Get().Remove(*this); }

Solid CapsuleCollider::GetSolid() const {
  // The axis indexes a vector below, so a number outside the enum is brought into range. Radius
  // 0.5 and height 2 along Y give the size (1, 2, 1).
  const int axis = Clamp(static_cast<int>(direction), 0, 2);
  Vector3 size(2 * radius);
  size[axis] = height;
  return {Solid::Kind::Capsule, center, size, axis};
}

}  // namespace tarvil::inline engine
