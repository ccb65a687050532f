#pragma once

#include "battle/aids/warm_mode_controller.h"
#include "battle/bonuses/bonus_manager.h"

namespace tarvil::battle {

/// Turns visor pickups into battery for the thermal scan, and keeps them from a player who has no scan.
class BattleBonusVisorController : public Component {
 public:
  /// The pickup's name.
  String bonusId;
  Handle<battle::WarmModeController> WarmModeController;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  void OnScanAvailableChange(bool available);
  void OnBonusShot(const Ref<PlayerShotBonusEventData>& shot);

  Handle<BonusManager> bonusManager;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
