#pragma once

#include "battle/player/shot_target.h"
#include "engine/assets/asset.h"
#include "engine/scene/signal.h"

namespace tarvil::battle {

/// A pickup, which is collected by shooting it. Its template decides what a hit looks like and when it is destroyed.
class BonusBody : public Component, public IShotTarget {
 public:
  /// Only the first hit counts.
  void Hit() override;
  void Destroy();

  String bonus;
  /// The server's id for this pickup.
  int32_t id = 0;
  bool hit = false;
  Signal<> onHit;
  Signal<> onReset;

 private:
  void OnEnable() override;
};

/// The pickups that a location can show.
class LevelBonusPack : public Asset {
 public:
  /// Unset for an unknown name.
  Handle<BonusBody> GetBonusTemplate(const String& bonusName) const;

  List<Handle<BonusBody>> bonusTemplates;
};

}  // namespace tarvil::battle
