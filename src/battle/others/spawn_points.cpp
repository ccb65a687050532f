/*
 * Measures the room that a figure takes at an enemy's spawn point and gathers the places that
 * unseen shots come from.
 */
#include "battle/others/spawn_points.h"

#include "engine/reflect/reflect.h"

namespace tarvil::battle {

TARVIL_REFLECT(PlayerSpawnPoint, Component) { TARVIL_FIELDS(rangeX, rangeY, setState); }
TARVIL_REFLECT(EnemySpawnPoint, PlayerSpawnPoint) { TARVIL_FIELDS(idPoint, tier, sector); }
TARVIL_REFLECT(FriendSpawnPoint, PlayerSpawnPoint) {}
TARVIL_REFLECT(OutOfPlayerShootPoints, Component) {}

namespace {

constexpr float kOutlineHalfWidth = 0.25f;

float HeightOf(content::HumanAnimationControllerType pose) {
  using enum content::HumanAnimationControllerType;
  // Poses other than lying and sitting count as standing, 2 high.
  if (pose == ManLie) return 0.3f;
  return pose == ManSit ? 1 : 2;
}

}  // namespace

Bounds EnemySpawnPoint::GetOutline() const {
  const Vector3 feet = sceneObject->GetPosition();
  const Vector3 half{kOutlineHalfWidth, 0, kOutlineHalfWidth};
  // Sitting at the world's origin gives a box from (-0.25, 0, -0.25) to (0.25, 1, 0.25).
  return {feet - half, feet + half + kUp * HeightOf(setState)};
}

void OutOfPlayerShootPoints::Collect(const Handle<SceneObject>& object) {
  // The object goes in before its children, so the list holds at least the root.
  points.Add(object);
  for (const Handle<SceneObject>& child : object->Children()) Collect(child);
}

}  // namespace tarvil::battle
