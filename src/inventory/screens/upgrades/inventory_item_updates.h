#pragma once

#include "core/analytics/analytics_service.h"
#include "inventory/model/equipment.h"
#include "inventory/screens/upgrades/inventory_update_base.h"

namespace tarvil::inventory {

/// The upgrade section's pages and commands for one kind of item.
template <class Kind>
class InventoryItemUpdate : public InventoryUpdateBase {
 public:
  void SendAnalyticsFocus() override;
  void OnPressButtonBuy() override;
  void OnPressButtonBuyoutUpdate() override;
  /// Installs what has been delivered.
  void OnPressButtonEquip() override;

 private:
  using Gear = Equipment<Kind>;
  using Owned = Ref<typename Kind::Owned>;

  void UpdateControls() override;
  bool IsShowSmartItem() const override;
  int32_t CountUpdatesInProcess() const override { return Gear::Deliveries().Count(); }
  static int32_t GetCurrentComponentLevel(const String& componentName);
  void ShowNextStep(const Owned& item);
  void ShowDelivery();
  void SmartShow(const Owned& item);

  void SendComponentCommand(ApiMethod<ComponentParam, NoReply> command, const char* event,
                            AnalyticsParameters details = {});
  Task<> BuySmart();
  void OnPressShowSmartWindow();
  Task<> UpdateSmartsList();

  /// The action button offers the next smart level, not a component's.
  bool isBuySmart = false;
  int32_t nextLevelUpdate = 0;
  int32_t buyoutCrystal = 0;
};

extern template class InventoryItemUpdate<RifleKind>;
extern template class InventoryItemUpdate<ArmorKind>;

class InventoryRifleUpdate : public InventoryItemUpdate<RifleKind> {};
class InventoryArmorUpdate : public InventoryItemUpdate<ArmorKind> {};

/// Tabs for the parts of an armour, over a `TabPanel` on the same object.
class InventoryClothesUpdateSelector : public ui::TabSelectorBase {
 public:
  void OnPressItem(int32_t index) const { OnPressButton(elemets[index]); }
  void OnPressTabType(Handle<SceneObject> press) override;

  List<Handle<SceneObject>> elemets;
};

}  // namespace tarvil::inventory
