#pragma once

#include "engine/base/core/event.h"
#include "engine/scene/component.h"
#include "network/records/common.h"

namespace tarvil::battle {

/// The base of a piece of the screen that depends on the kind of battle: it is told when enabled, and at each status.
class BattleTypeView : public Component {
 public:
  virtual void SetBattleType(BattleType type) = 0;

 private:
  void OnEnable() final;
  void OnDisable() final { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

/// Shows the score table that suits the battle.
class TableControl : public BattleTypeView {
 public:
  void SetBattleType(BattleType type) override;

  Handle<SceneObject> oneTeamTable;
  Handle<SceneObject> twoTeamTable;
};

/// Shows the location's daily task only in the battles that count towards it.
class InBattleLocationTaskUI : public BattleTypeView {
 public:
  void SetBattleType(BattleType type) override;

  Handle<SceneObject> taskObject;
};

}  // namespace tarvil::battle
