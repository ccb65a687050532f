#pragma once

#include "battle/aids/aim_bot.h"
#include "battle/aids/battle_zones_ui.h"
#include "battle/aids/direction_markers.h"
#include "battle/aids/warm_mode_controller.h"
#include "battle/bonuses/boosters.h"
#include "network/records/items/smart_modules.h"

namespace tarvil::battle {

/// Sets the aids up from the smart modules of the player's armour and rifle. An aid without its module is left alone.
/// It must come before the scan and the boosters in the scene, so that they find their settings when they are enabled.
class BattleSmartController : public Component {
 public:
  Handle<MouseLook> mouseLook;
  Handle<BattleBonusUiHint> battleBonusUiHint;
  Handle<BattleBonusUiMedKit> battleBonusUiMedKit;
  Handle<BattleBonusUiOneShot> battleBonusUiOneShot;
  Handle<WarmModeController> warmModeController;
  Handle<AvtoHit> avtoHit;
  Handle<AimBot> aimController;
  Handle<EnemyDirectionUI> enemyDirectionUi;
  Handle<BattleZonesUI> battleZonesUI;

  ui::UniEventBool uiButtonWarmModeVisible;
  ui::UniEventBool uiButtonHintVisible;
  ui::UniEventBool uiButtonOneShotVisible;
  ui::UniEventBool uiButtonMedkitVisible;
  ui::UniEventBool uiHealthVisible;
  ui::UniEventBool uiButtonMenuVisible;
  ui::UniEventBool uiButtonShotVisible;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  void UpdateStatus();
  void Apply(SmartType type, const UserArmorSmartSetup& armor, const UserRifleSmartSetup& rifle) const;
  void ShowControls(const UserRifleSmartSetup& rifle) const;

  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
