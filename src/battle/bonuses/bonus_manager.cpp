/*
 * Places a pickup for a spawn message and ends it on the shot message with the same id. A point is
 * either free in `bonusPoints` or held in `usedSpawnPoints` under its pickup's id, and moving it
 * between the two keeps two live pickups off one point.
 */
#include "battle/bonuses/bonus_manager.h"

#include "engine/base/core/log.h"
#include "engine/base/math/random.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"

namespace tarvil::battle {

TARVIL_REFLECT(BonusManager, Component) { TARVIL_FIELDS(bonusPack); }

void BonusManager::OnEnable() {
  subscriptions +=
      Network().AddEventListener(ClientEvents::battle::bonusSpawn, Handler<&BonusManager::OnBonusSpawn>(this));
  subscriptions +=
      Network().AddEventListener(ClientEvents::battle::bonusShot, Handler<&BonusManager::OnBonusShot>(this));
}

void BonusManager::OnBonusSpawn(const Ref<GameBonusSpawnData>& spawn) {
  Log::Info("Spawn bonus {}", spawn->bonus);
  // A repeated id is dropped, as a second entry would overwrite the first and its point would
  // never be freed.
  if (!bonusPack || ignoreBonuseIds.contains(spawn->bonus) || spawnedBonuses.Contains(spawn->id)) return;
  const Handle<BonusBody> original = bonusPack->GetBonusTemplate(spawn->bonus);
  if (!original) return Log::Error("There is no template for the bonus {}", spawn->bonus);
  // Template and points are checked before a point is taken, so a failed spawn does not use one
  // up.
  if (bonusPoints.empty()) return Log::Warning("Not available free spawn points for bonus");

  const Handle<SceneObject> point = TakeFreePoint();
  Log::Info("TrySpawnBonus. spawnPoint = {}", point->name);
  const Handle<BonusBody> pickup = Instantiate(original, point);
  pickup->sceneObject->SetPosition(point->GetPosition());
  pickup->sceneObject->SetEulerAngles(Vector3(0));
  pickup->id = spawn->id;
  spawnedBonuses[spawn->id] = pickup;
  usedSpawnPoints[spawn->id] = point;
}

Handle<SceneObject> BonusManager::TakeFreePoint() {
  // The caller makes sure that the list is not empty. The last point fills the gap: taking index 1
  // from A, B, C, D leaves A, D, C.
  const int index = Random::Range(0, bonusPoints.Count());
  const Handle<SceneObject> point = bonusPoints[index];
  bonusPoints[index] = bonusPoints.Last();
  bonusPoints.RemoveAt(bonusPoints.Count() - 1);
  return point;
}

void BonusManager::OnBonusShot(const Ref<PlayerShotBonusEventData>& shot) {
  // Only a shot that the server reports as a hit counts; an unset value is treated as a miss.
  if (shot->isHit != true) return;
  const Handle<BonusBody> pickup = spawnedBonuses.Get(shot->bonusID);
  spawnedBonuses.Remove(shot->bonusID);
  // The player's own shot may have ended it before the server's word came.
  if (pickup) pickup->Hit();

  const Handle<SceneObject> point = usedSpawnPoints.Get(shot->bonusID);
  // A pickup that was never placed here, such as an ignored one, holds no point. Going on would
  // add an unset handle to the free list.
  if (!usedSpawnPoints.Remove(shot->bonusID)) return;
  Log::Info("FreeSpawnPoint({})", point->name);
  bonusPoints.Add(point);
}

}  // namespace tarvil::battle
