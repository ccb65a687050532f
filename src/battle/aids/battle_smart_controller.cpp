/*
 * Turns the modules fitted to the player's armour and rifle into settings of the battle aids. When
 * the component is enabled, and at each battle status event, the module names are gathered into a
 * set of types, and each type is applied with the values of the armour's or the rifle's setup. A
 * type missing from the set leaves its aid as it was, whereas a module whose setup says off does
 * switch its aid off.
 */
#include "battle/aids/battle_smart_controller.h"

#include <set>

#include "engine/base/text/text.h"
#include "engine/reflect/enums.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"

namespace tarvil::battle {

TARVIL_REFLECT(BattleSmartController, Component) {
  TARVIL_FIELDS(mouseLook, battleBonusUiHint, battleBonusUiMedKit, battleBonusUiOneShot, warmModeController, avtoHit,
                aimController, enemyDirectionUi, battleZonesUI, uiButtonWarmModeVisible, uiButtonHintVisible,
                uiButtonOneShotVisible, uiButtonMedkitVisible, uiHealthVisible, uiButtonMenuVisible,
                uiButtonShotVisible);
}

namespace {

/// Adds the modules of an armour or a rifle to `types`, and gives its settings: all off when it has none.
template <class Setup>
Setup ReadModules(const auto& smart, std::set<SmartType>& types) {
  if (!smart) return {};
  for (const Ref<SmartIdData>& module : smart->smartList) {
    if (!module) continue;
    // Names are lowered to match the enum's spelling, so "Auto_Shoot" is read as `auto_shoot`. A
    // name that matches no type is skipped, and the other modules still count.
    if (const auto type = EnumFromName<SmartType>(ToLower(module->name))) types.insert(*type);
  }
  return smart->setup ? *smart->setup : Setup{};
}

}  // namespace

void BattleSmartController::OnEnable() {
  subscriptions +=
      Network().AddEventListener(ClientEvents::battle::status, Handler<&BattleSmartController::UpdateStatus>(this));
  // The event tells only of later changes, so the status that is already there is read once by
  // hand.
  UpdateStatus();
}

void BattleSmartController::UpdateStatus() {
  const Ref<ConnectedPlayer> me = CurrentGameStatus::Get()->GetMyPlayer();
  // Without a record of the player nothing is changed; the next status event tries again.
  if (!me) return;
  // Being a set, it applies a type once even if both the armour and the rifle list it.
  std::set<SmartType> types;
  const auto armor = ReadModules<UserArmorSmartSetup>(me->armorSmart, types);
  const auto rifle = ReadModules<UserRifleSmartSetup>(me->rifleSmart, types);
  // Both setups are read before the first type is applied, because each type picks its values from
  // one or the other.
  for (const SmartType type : types) Apply(type, armor, rifle);
}

void BattleSmartController::Apply(SmartType type, const UserArmorSmartSetup& armor,
                                  const UserRifleSmartSetup& rifle) const {
  switch (type) {
    case SmartType::zoom:
      mouseLook->startZoomFixed = true;
      // The zoom never starts below 1: a setting of 0 gives 1, and a setting of 4 stays 4.
      mouseLook->startZoom = static_cast<float>(std::max(1, armor.zoom));
      return;
    case SmartType::auto_warm_mode:
      return warmModeController->autoEnable.Set(armor.autoWarmMode);
    case SmartType::auto_use_bonus:
      battleBonusUiHint->autoEnable.Set(armor.autoUseHint);
      battleBonusUiOneShot->autoEnable.Set(armor.autoUseOneShot);
      battleBonusUiMedKit->autoEnable.Set(armor.autoUseMedkit);
      return;
    case SmartType::auto_shoot:
      return avtoHit->AutoShootEnabled.Set(rifle.autoShoot);
    case SmartType::custom_ui:
      return ShowControls(rifle);
    case SmartType::show_zones:
      return battleZonesUI->SetActive(rifle.showZones);
    case SmartType::target_pointer:
      return enemyDirectionUi->SetActive(rifle.targetPointer);
    case SmartType::auto_aiming:
      return aimController->SetActive(rifle.autoAiming);
  }
}

// Each event is sent for true and for false alike, so a later status can bring back a control that
// an earlier one hid.
void BattleSmartController::ShowControls(const UserRifleSmartSetup& rifle) const {
  uiButtonWarmModeVisible.Invoke(rifle.uiButtonWarmMode);
  uiButtonHintVisible.Invoke(rifle.uiButtonHint);
  uiButtonOneShotVisible.Invoke(rifle.uiButtonOneShot);
  uiButtonMedkitVisible.Invoke(rifle.uiButtonMedkit);
  uiHealthVisible.Invoke(rifle.uiHealth);
  uiButtonMenuVisible.Invoke(rifle.uiButtonMenu);
  uiButtonShotVisible.Invoke(rifle.uiButtonShot);
}

}  // namespace tarvil::battle
