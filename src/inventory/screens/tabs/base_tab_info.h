#pragma once

#include "inventory/model/item_kinds.h"
#include "inventory/screens/panel/inventory_tab_ui.h"
#include "inventory/screens/shell/inventory_animators.h"
#include "inventory/screens/strip/infinity_down_panel.h"
#include "inventory/screens/tabs/inventory_animation_set_model.h"

namespace tarvil::inventory {

class InventoryAdditionBase;
class InventoryCamouflageBase;
class InventoryUpdateBase;

/// The tab of one kind of item. It browses the catalogue, and opens the three sections of the equipped item, lending
/// them the strip and the panel.
class BaseTabInfo : public Component, public InventoryTabUi::IListener {
 public:
  enum class Section { TypeSection, Update, Additions, Camouflage };

  void EnableTab();
  void DisableTab();
  /// Whether the tab has used the press; otherwise it leaves the screen.
  virtual bool OnPressButtonBack() { return false; }
  /// Takes the panel back from a section.
  void ReturnToObject();

  void OnSwitchToUpdate() override;
  void OnSwitchToCamouflage() override;
  void OnSwitchToAdditions() override;
  void OnPressPreviousButton() override { downPanelDown->OnSetPreviousItem(); }
  void OnPressNextButton() override { downPanelDown->OnSetNextItem(); }

  // For the sections.
  /// Previews it on the focused item.
  void SwitchCamouflage(const String& name) { Preview(name, std::nullopt); }
  String GetWearingCamouflageName() const { return GetCamoToThing(GetWearingItemName()); }
  /// The skin index of the camouflage that is shown; 0 for one that the item's set lacks.
  Task<int32_t> GetWearingCamouflageIndex() { return GetCamouflageIndexByName(ActiveCamouflageName); }
  Task<int32_t> GetCamouflageIndexByName(String name);

  Handle<InfinityDownPanel> downPanelDown;
  Handle<InventoryAdditionBase> inventoryAdditions;
  Handle<InventoryUpdateBase> inventoryHemletUpdate;
  Handle<InventoryMenuAnimator> inventoryMenuAnimator;
  Handle<InventoryTabUi> inventoryTabUi;
  Handle<InventoryAnimationSetModel> inventoryAnimationSetModel;
  Handle<SharedModelViewPoint> sharedModelViewPoint;
  Handle<InventoryCamouflageBase> skinLayer;
  Handle<InventorySlidersLevelUI> slidersStats;

  String FocusItemName;
  String ActiveCamouflageName;

 protected:
  virtual String GetWearingItemName() const = 0;
  /// The one installed on the player's item of that name, or else the kind's default.
  virtual String GetCamoToThing(const String& name) const = 0;
  virtual Ref<AbstractItemData> GetItemByName(const String& name) const = 0;
  virtual List<String> GetItemNames() const = 0;
  virtual List<String> GetUpdatesNames() const = 0;
  virtual Handle<ImagesCollection> GetPreviewImages() const = 0;
  virtual Handle<ImagesCollection> GetAdditionImages() const = 0;
  virtual void SetValueInSlider(const String& name) = 0;
  virtual void ShowUpdatePanel() = 0;
  virtual Task<> UpdateModelToCharacter(String name, String camouflageName, std::optional<bool> isLeftItem) = 0;
  virtual void SendEnterToAnalytics() const = 0;

  /// For the buy and equip commands.
  void SendForFocusedItem(ApiMethod<StringNameParam, NoReply> command, const String& event);

 private:
  void OnDisable() override { subscriptions.Clear(); }
  void OnUserInfoUpdate();
  void OnUpdateInventory();

  void SetDownPanel();
  void OnPressDownPanel(const StripEntry& entry);
  Task<> Preview(String camouflageName, std::optional<bool> isLeftItem);
  void UpdateControls();
  /// Puts the focus, the sliders and the character back on the equipped item.
  void ReturnToSelectInServerModel();
  void SetInfoSliderByName(const String& name);
  Task<> SwitchToSkinAsync();

  Section section = Section::TypeSection;
  Subscriptions subscriptions;
};

}  // namespace tarvil::inventory
