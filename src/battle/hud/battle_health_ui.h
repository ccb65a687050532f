#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::battle {

/// The player's hit points. It is silent until the server has given a maximum.
class BattleHealthUI : public Component {
 public:
  SignalFloat onHpChange;
  SignalFloat onMaxChange;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void ShowHealth();

  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
