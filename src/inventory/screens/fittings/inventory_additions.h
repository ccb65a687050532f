#pragma once

#include "inventory/model/equipment.h"
#include "inventory/screens/panel/inventory_tab_ui.h"
#include "inventory/screens/strip/infinity_down_panel.h"
#include "inventory/viewer/shared_view_model.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::inventory {

class BaseTabInfo;

/// The section that previews, sells and installs additions: extras on the equipped item that last a few battles.
class InventoryAdditionBase : public Component, public InventoryTabUi::IListener {
 public:
  // A tab opens the section with these, in this order.
  void SetAdditionsItems(const List<InventoryAdditionItem>& icons) { inventoryAdditionItems = SortedAddons(icons); }
  virtual void SendFocusAnalytics() const = 0;
  void SetBaseTab(const Handle<BaseTabInfo>& tab);
  void SetUi(const Handle<InventoryTabUi>& panel);
  void SetDownPanel(const Handle<InfinityDownPanel>& strip);
  void ShowCurrent() { SetFocus(GetCurrent()); }

  /// An entry for each addition of the catalogue, in its order, with the icon of that name if there is one.
  List<InventoryAdditionItem> SortedAddons(const List<InventoryAdditionItem>& icons) const;
  /// The name of the installed one.
  virtual String GetCurrent() const = 0;
  Task<> SetFocus(String name);

  void OnPressRemainAndSetCount() override;
  void OnSwitchToUpdate() override;
  void OnSwitchToCamouflage() override;
  void OnSwitchToAdditions() override;
  void OnPressPreviousButton() override;
  void OnPressNextButton() override;

  Handle<ui::ModalQuestionWindow> modalQuestionWindow;
  Handle<SharedModelViewPoint> sharedModelViewPoint;

 protected:
  virtual List<String> GetSortedAddonsNames() const = 0;
  /// The battles left of whichever is installed.
  virtual int32_t GetRemainUsesIfUse() const = 0;
  virtual Ref<AbstractItemData> GetItemData(const String& name) const = 0;
  virtual int32_t GetCountSets(const String& name) const = 0;

  void OnReply(const NetworkReply<NoReply>& reply, const String& event);

  Handle<InventoryTabUi> inventoryTabUi;
  Handle<BaseTabInfo> baseTab;
  String itemInFocus;

 private:
  bool IsInstallItem(const String& name) const { return GetCurrent() == name && GetRemainUsesIfUse() > 0; }
  List<String> Names() const { return inventoryAdditionItems.Select(&InventoryAdditionItem::nameItem); }
  void OnPressDownPanel(const StripEntry& entry) { SetFocus(entry->itemInfo); }
  Routine FocusAgainSoon(String name);
  void UpdateControls();

  List<InventoryAdditionItem> inventoryAdditionItems;
  Handle<InfinityDownPanel> downPanelDown;
  CancellationSource setFocusCancellationToken;
};

template <class Kind>
class InventoryItemAdditions : public InventoryAdditionBase {
 public:
  void SendFocusAnalytics() const override;
  String GetCurrent() const override { return AddonNameOf(Gear::Active()); }
  void OnPressButtonBuy() override;
  void OnPressButtonEquip() override;

 private:
  using Gear = Equipment<Kind>;

  List<String> GetSortedAddonsNames() const override;
  int32_t GetRemainUsesIfUse() const override;
  Ref<AbstractItemData> GetItemData(const String& name) const override { return Gear::Addon(name); }
  int32_t GetCountSets(const String& name) const override { return Gear::AddonsInStock(name); }
};

extern template class InventoryItemAdditions<RifleKind>;
extern template class InventoryItemAdditions<ArmorKind>;

class InventoryRifleAdditions : public InventoryItemAdditions<RifleKind> {};
class InventoryArmorAdditions : public InventoryItemAdditions<ArmorKind> {};

}  // namespace tarvil::inventory
