/*
 * Shows the smart settings of one rifle or armour and sends them to the server when the window
 * closes. `ShowWindowRifle` and `ShowWindowArmor` note the item's name and kind, load its setup
 * into the controls, then lock them all and open those that the bought modules allow. A change by
 * the player raises `isModified` through `onModified`. `OnHide` reads the controls back into a
 * setup of the same kind, so the name and `isRifle` must stay as the opening left them until then.
 */
#include "inventory/screens/upgrades/smart_window_config.h"

#include "engine/base/text/text.h"
#include "engine/reflect/enums.h"
#include "network/client/network_controller.h"
#include "network/protocol/inventory_api.h"

namespace tarvil::inventory {
namespace {

// Lower end of the zoom range, and the value to fall back on when the rifle, its stats or the
// slider is absent.
constexpr float kLeastZoom = 2;

// Ties a switch of the window to the flag it edits. Loading and reading walk the same table, so a
// new setting needs one row for both directions.
template <class Setup>
struct Switch {
  Handle<ToggleSmartWindowItem> SmartWindowConfig::* item;
  bool Setup::* field;
};

// A flag without a row here is neither shown nor read back. `RifleSetup` gives such flags their
// fixed values.
constexpr Switch<UserRifleSmartSetup> kRifleSwitches[] = {
    {&SmartWindowConfig::uiButtonWarmMode, &UserRifleSmartSetup::uiButtonWarmMode},
    {&SmartWindowConfig::uiButtonHint, &UserRifleSmartSetup::uiButtonHint},
    {&SmartWindowConfig::uiButtonOneShot, &UserRifleSmartSetup::uiButtonOneShot},
    {&SmartWindowConfig::uiButtonMedkit, &UserRifleSmartSetup::uiButtonMedkit},
    {&SmartWindowConfig::uiHealth, &UserRifleSmartSetup::uiHealth},
    {&SmartWindowConfig::uiButtonShot, &UserRifleSmartSetup::uiButtonShot},
    {&SmartWindowConfig::autoShoot, &UserRifleSmartSetup::autoShoot},
    {&SmartWindowConfig::showZones, &UserRifleSmartSetup::showZones},
    {&SmartWindowConfig::targetPointer, &UserRifleSmartSetup::targetPointer},
};

// The zoom is a number and not a flag, so `UpdateValues` and `ArmorSetup` treat it apart from this
// table.
constexpr Switch<UserArmorSmartSetup> kArmorSwitches[] = {
    {&SmartWindowConfig::autoWarmMode, &UserArmorSmartSetup::autoWarmMode},
    {&SmartWindowConfig::autoUseOneShot, &UserArmorSmartSetup::autoUseOneShot},
    {&SmartWindowConfig::autoUseMedkit, &UserArmorSmartSetup::autoUseMedkit},
    {&SmartWindowConfig::autoUseHint, &UserArmorSmartSetup::autoUseHint},
};

void LoadSwitches(const SmartWindowConfig& window, const auto& switches, const auto& setup) {
  for (const auto& [item, field] : switches) {
    if (window.*item) (window.*item)->SetEnable(setup.*field);
  }
}

// A switch that is not bound is read as off. A locked one is read like the others, so it sends
// back the value that was loaded.
void ReadSwitches(const SmartWindowConfig& window, const auto& switches, auto& setup) {
  for (const auto& [item, field] : switches) setup.*field = window.*item && (window.*item)->IsOn();
}

}  // namespace

TARVIL_REFLECT(SmartWindowConfig, Component) {
  TARVIL_FIELDS(modalWindow, uiButtonWarmMode, uiButtonHint, uiButtonOneShot, uiButtonMedkit, uiHealth, uiButtonShot,
                autoShoot, showZones, targetPointer, autoWarmMode, autoUseOneShot, autoUseMedkit, autoUseHint, zoom,
                onShowRifle);
  TARVIL_METHODS(OnHide);
}

void SmartWindowConfig::ShowWindowRifle(const String& rifleName, const Ref<UserRifleSmartSetup>& setup,
                                        const Modules& unlocked) {
  thingName = rifleName;
  isRifle = true;
  UpdateValues(setup ? *setup : UserRifleSmartSetup());
  ShowWindow(unlocked);
}

void SmartWindowConfig::ShowWindowArmor(const String& armorName, const Ref<UserArmorSmartSetup>& setup,
                                        const Modules& unlocked, const Ref<UserRifleData>& rifle) {
  thingName = armorName;
  isRifle = false;
  const Ref<RifleData> stats = rifle ? rifle->CalculateValuesWithComponents() : nullptr;
  const float rifleZoom = stats ? static_cast<float>(stats->zoom) : kLeastZoom;
  // A rifle with zoom 6 gives a range of 2 to 6; one with zoom 1, or none, gives 2 to 2.
  // `SetValues` applies the slider's old value again, so the saved zoom is put in after it.
  if (zoom) zoom->SetValues(kLeastZoom, std::max(kLeastZoom, rifleZoom), kLeastZoom);
  UpdateValues(setup ? *setup : UserArmorSmartSetup());
  ShowWindow(unlocked);
}

void SmartWindowConfig::ShowWindow(const Modules& unlocked) {
  onShowRifle.Invoke(isRifle);
  modalWindow->Show();
  // Changes count from here on; what was loaded above is not an edit.
  isModified = false;

  Items all = ButtonItems();
  all.AddRange({autoShoot, showZones, targetPointer});
  for (const auto& item : all) {
    if (!item) continue;
    item->onModified = {this, &SmartWindowConfig::OnModified};
    // The controls are reused for each item, so all are locked before the modules open theirs.
    // Otherwise a module of the item shown before would leave its settings open.
    item->SetInteractable(false);
  }
  for (const SmartType module : ParseSmart(unlocked)) {
    for (const auto& item : ItemsUnlockedBy(module)) {
      if (item) item->SetInteractable(true);
    }
  }
}

std::set<SmartType> SmartWindowConfig::ParseSmart(const Modules& modules) {
  std::set<SmartType> types;
  for (const Ref<SmartIdData>& module : modules) {
    if (!module) continue;
    // The enumerators are in lower case, so "Auto_Shoot" is turned into `auto_shoot` before the
    // lookup. The set merges modules that occur twice.
    if (const auto type = EnumFromName<SmartType>(ToLower(module->name))) types.insert(*type);
  }
  return types;
}

SmartWindowConfig::Items SmartWindowConfig::ButtonItems() const {
  return {uiButtonWarmMode, uiButtonHint,   uiButtonOneShot, uiButtonMedkit, uiHealth, uiButtonShot, zoom,
          autoWarmMode,     autoUseOneShot, autoUseMedkit,   autoUseHint};
}

SmartWindowConfig::Items SmartWindowConfig::ItemsUnlockedBy(SmartType module) const {
  switch (module) {
    case SmartType::zoom:
      return {zoom};
    case SmartType::auto_warm_mode:
      return {autoWarmMode};
    case SmartType::auto_use_bonus:
      return {autoUseOneShot, autoUseMedkit, autoUseHint};
    case SmartType::auto_shoot:
      return {autoShoot};
    // Opens the zoom and the automatic actions along with the buttons. These overlap with other
    // modules, which does no harm: opening a control twice is the same as once.
    case SmartType::custom_ui:
      return ButtonItems();
    case SmartType::show_zones:
      return {showZones};
    case SmartType::target_pointer:
      return {targetPointer};
    // Has no control in this window, so it opens nothing.
    case SmartType::auto_aiming:
      break;
  }
  return {};
}

void SmartWindowConfig::UpdateValues(const UserRifleSmartSetup& setup) { LoadSwitches(*this, kRifleSwitches, setup); }

void SmartWindowConfig::UpdateValues(const UserArmorSmartSetup& setup) {
  if (zoom) zoom->SetValue(static_cast<float>(setup.zoom));
  LoadSwitches(*this, kArmorSwitches, setup);
}

UserRifleSmartSetup SmartWindowConfig::RifleSetup() const {
  // The menu button cannot be switched off, nor automatic aiming on.
  UserRifleSmartSetup setup{.uiButtonMenu = true, .autoAiming = false};
  ReadSwitches(*this, kRifleSwitches, setup);
  return setup;
}

UserArmorSmartSetup SmartWindowConfig::ArmorSetup() const {
  // The cast drops the fraction: 3.7 on the slider is saved as 3.
  UserArmorSmartSetup setup{.zoom = static_cast<int32_t>(zoom ? zoom->GetValue() : kLeastZoom)};
  ReadSwitches(*this, kArmorSwitches, setup);
  return setup;
}

void SmartWindowConfig::OnHide() {
  namespace api = ClientApi::inventoryApi;
  modalWindow->Hide();
  // Reads and clears the flag in one step, so hiding the window again does not send the same setup
  // twice.
  if (!std::exchange(isModified, false)) return;
  if (isRifle) {
    Network().SendWithBlocking(api::inventory_rifle_smart_setup, {.itemName = thingName, .setup = RifleSetup()},
                               {this, &SmartWindowConfig::OnSaved});
  } else {
    Network().SendWithBlocking(api::inventory_armor_smart_setup, {.itemName = thingName, .setup = ArmorSetup()},
                               {this, &SmartWindowConfig::OnSaved});
  }
}

}  // namespace tarvil::inventory
