#pragma once

#include <set>

#include "inventory/screens/upgrades/smart_window_items.h"
#include "network/records/items/inventory.h"
#include "network/records/items/smart_modules.h"
#include "ui/windows/modal_window.h"

namespace tarvil::inventory {

/// The settings of an item's smart modules. Only those of the modules bought can be changed; closing saves them.
class SmartWindowConfig : public Component {
 public:
  using Modules = List<Ref<SmartIdData>>;

  // An absent setup shows as all off.
  void ShowWindowRifle(const String& rifleName, const Ref<UserRifleSmartSetup>& setup, const Modules& unlocked);
  /// The zoom goes up to that of `rifle`, which may be absent.
  void ShowWindowArmor(const String& armorName, const Ref<UserArmorSmartSetup>& setup, const Modules& unlocked,
                       const Ref<UserRifleData>& rifle);
  void OnHide();
  /// Ignores case, and skips the names that it does not know.
  static std::set<SmartType> ParseSmart(const Modules& modules);

  Handle<ui::ModalWindow> modalWindow;
  Handle<ToggleSmartWindowItem> uiButtonWarmMode;
  Handle<ToggleSmartWindowItem> uiButtonHint;
  Handle<ToggleSmartWindowItem> uiButtonOneShot;
  Handle<ToggleSmartWindowItem> uiButtonMedkit;
  Handle<ToggleSmartWindowItem> uiHealth;
  Handle<ToggleSmartWindowItem> uiButtonShot;
  Handle<ToggleSmartWindowItem> autoShoot;
  Handle<ToggleSmartWindowItem> showZones;
  Handle<ToggleSmartWindowItem> targetPointer;
  Handle<ToggleSmartWindowItem> autoWarmMode;
  Handle<ToggleSmartWindowItem> autoUseOneShot;
  Handle<ToggleSmartWindowItem> autoUseMedkit;
  Handle<ToggleSmartWindowItem> autoUseHint;
  Handle<SliderSmartWindow> zoom;
  /// At each opening: true for a rifle, false for an armour.
  ui::UniEventBool onShowRifle;

  /// After the server's answer to a changed setup, be it an error.
  Callback<> OnEventAfterServerUpdate;

 private:
  using Items = List<Handle<SmartWindowItemBase>>;

  void ShowWindow(const Modules& unlocked);
  void UpdateValues(const UserRifleSmartSetup& setup);
  void UpdateValues(const UserArmorSmartSetup& setup);
  UserRifleSmartSetup RifleSetup() const;
  UserArmorSmartSetup ArmorSetup() const;
  Items ButtonItems() const;
  Items ItemsUnlockedBy(SmartType module) const;
  void OnModified() { isModified = true; }
  void OnSaved() const { OnEventAfterServerUpdate(); }

  String thingName;
  bool isRifle = false;
  bool isModified = false;
};

}  // namespace tarvil::inventory
