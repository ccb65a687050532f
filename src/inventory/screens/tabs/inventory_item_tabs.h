/*
 * Binds the hooks of BaseTabInfo to the records of one kind of item, rifles or armour. The shared
 * template answers what is equipped, gives an item's stats and picks the buy and equip commands;
 * the concrete classes add the catalogue, images, upgrade panel and model update. BaseTabInfo
 * drives the flow and calls these overrides when it needs them.
 */
#pragma once

#include "inventory/model/equipment.h"
#include "inventory/screens/tabs/base_tab_info.h"

namespace tarvil::inventory {

/// What the two tabs do alike, each on its own records.
template <class Kind>
class InventoryItemTab : public BaseTabInfo {
 public:
  // Buying and equipping act on the item in focus on the strip, which may differ from the equipped
  // one.
  void OnPressButtonBuy() override { SendForFocusedItem(Kind::kBuy, EventName<Kind>("inventory_buy_{0}")); }
  void OnPressButtonEquip() override { SendForFocusedItem(Kind::kSetActive, EventName<Kind>("inventory_equip_{0}")); }

 private:
  using Gear = Equipment<Kind>;

  String GetWearingItemName() const override { return Gear::ActiveName(); }
  String GetCamoToThing(const String& name) const override;
  // Looks up by name alone, so it also serves items the player does not own, for which the base
  // class shows an offer.
  Ref<AbstractItemData> GetItemByName(const String& name) const override { return Gear::Stats(name); }
  void SetValueInSlider(const String& name) override;
  void SendEnterToAnalytics() const override;
};

// Keeps including files from instantiating the template themselves; the matching definitions are
// in the .cpp file.
extern template class InventoryItemTab<RifleKind>;
extern template class InventoryItemTab<ArmorKind>;

class InventoryRifleTabInfo : public InventoryItemTab<RifleKind> {
 private:
  // The order matters beyond display: with nothing equipped, the first name becomes the focus.
  List<String> GetItemNames() const override { return Inventory().ServerConstants->GetSortedEnabledRifleByTierNames(); }
  List<String> GetUpdatesNames() const override { return Inventory().GetUpdatesRifles(); }
  Handle<ImagesCollection> GetPreviewImages() const override;
  Handle<ImagesCollection> GetAdditionImages() const override;
  void ShowUpdatePanel() override { inventoryMenuAnimator->ShowUpdateRifle(); }
  Task<> UpdateModelToCharacter(String name, String camouflageName, std::optional<bool> isLeftItem) override;
};

class InventoryArmorTabInfo : public InventoryItemTab<ArmorKind> {
 private:
  List<String> GetItemNames() const override { return Inventory().ServerConstants->GetSortedEnabledArmorByTierNames(); }
  List<String> GetUpdatesNames() const override { return Inventory().GetUpdatesArmor(); }
  Handle<ImagesCollection> GetPreviewImages() const override;
  Handle<ImagesCollection> GetAdditionImages() const override;
  void ShowUpdatePanel() override { inventoryMenuAnimator->ShowUpdateClothes(); }
  Task<> UpdateModelToCharacter(String name, String camouflageName, std::optional<bool> isLeftItem) override;
  /// He wears the equipped armour's addition, whichever armour he shows.
  void UpdateAddons(const String& camouflageName);

  // Separate from the animation set model's source, so restarting an addon request leaves the
  // loading of the armour itself alone.
  CancellationSource serArmorAddonsCancellationToken;
};

}  // namespace tarvil::inventory
