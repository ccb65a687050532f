#pragma once

#include <set>

#include "battle/bonuses/bonus_body.h"
#include "engine/base/data/ordered_map.h"
#include "network/records/battle/game.h"

namespace tarvil::battle {

/// Puts the server's pickups at free points, which are its object's children, and takes them away when they are shot.
class BonusManager : public Component {
 public:
  Ref<LevelBonusPack> bonusPack;
  /// The names of the pickups that are of no use to this player, and so are not placed.
  std::set<String> ignoreBonuseIds;

 private:
  void OnCreate() override { bonusPoints = sceneObject->Children(); }
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  void OnBonusSpawn(const Ref<GameBonusSpawnData>& spawn);
  void OnBonusShot(const Ref<PlayerShotBonusEventData>& shot);
  Handle<SceneObject> TakeFreePoint();

  /// The free ones.
  List<Handle<SceneObject>> bonusPoints;
  OrderedMap<int32_t, Handle<BonusBody>> spawnedBonuses;
  OrderedMap<int32_t, Handle<SceneObject>> usedSpawnPoints;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
