/*
 * Passes ray queries to the collision world, with the direction normalised so that distances do
 * not depend on the length the caller gave it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/collision_world.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(RaycastHit) { TARVIL_FIELDS(collider, point, normal, distance); }

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers) {
  return CollisionWorld::Get().Cast({origin, Normalized(direction)}, maxDistance, {layers});
}

}  // namespace tarvil::inline engine
