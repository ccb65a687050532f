/*
 * Splits the camouflage section in two: a base with the screen flow and its handles, and a
 * template that supplies what depends on the kind of item. The base asks through its virtual
 * methods for the installed name, the stock and the catalogue record, and the template answers
 * from `Equipment<Kind>`. The two concrete classes at the end add no members and only give each
 * kind a type of its own.
 */
#pragma once

#include "content/bundles/camouflage_sets.h"
#include "inventory/model/equipment.h"
#include "inventory/screens/panel/inventory_tab_ui.h"
#include "inventory/screens/strip/infinity_down_panel.h"
#include "ui/windows/modal_question_window.h"
#include "ui/windows/wait_indicator.h"

namespace tarvil::inventory {

class BaseTabInfo;

/// The section that previews, sells and installs camouflages for the equipped item.
class InventoryCamouflageBase : public Component, public InventoryTabUi::IListener {
 public:
  // Finishes only once the pictures are loaded and the strip is filled, but takes over the panel's
  // listener before that.
  Task<> ShowThis();
  // Ends the account updates; `ShowThis` also calls it just before it subscribes.
  void DisableThis() { subscriptions.Clear(); }
  /// The pictures and names of the equipped item's camouflages.
  virtual Task<Ref<content::StaffInfoConfig>> GetStaffInfoCollection() const = 0;

  void OnPressButtonBuy() override;
  void OnPressRemainAndSetCount() override;

  Handle<InventoryTabUi> inventoryTabUi;
  Handle<InfinityDownPanel> camouflageSelector;
  Handle<BaseTabInfo> baseTabInfo;
  Handle<ui::ModalQuestionWindow> modalQuestionWindow;
  // Can be absent, so it is tested before each use.
  Handle<ui::WaitIndicator> waitIndicator;

 protected:
  // Empty when nothing is installed, which `ShowThis` and `IsInstallItem` both test for.
  virtual String GetInstallCamouflage() const = 0;
  /// The battles left of whichever is installed.
  virtual int32_t GetRemainUsesIfUse() const = 0;
  /// Installed, and not used up.
  virtual bool IsInstallItem(const String& name) const = 0;
  virtual Ref<AbstractItemData> GetItemData(const String& name) const = 0;
  // Sets in stock, as opposed to the battles left that `GetRemainUsesIfUse` gives.
  virtual int32_t GetCountSets(const String& name) const = 0;
  virtual List<String> GetAllCamouflagesName() const = 0;
  virtual void SendEnterThisTabToAnalytics() const = 0;
  virtual void OnBuyCamouflage(const String& name) = 0;

  void OnBuyReply(const NetworkReply<NoReply>& reply, const String& event);
  void OnReply(const NetworkReply<NoReply>& reply, const String& event);

  // The name that the buttons act on; `SetCamo` changes it with each press on the strip.
  String FocusCamouflageName;

 private:
  void OnPressCamouflageItem(const StripEntry& entry) { SetCamo(entry->itemInfo); }
  void SetCamo(const String& name);
  String OnGetLocalizeString(const String& name) const;
  bool CanInstall(const String& name) const;
  void UpdateControls();

  // Null until `ShowThis` has loaded it, so `OnGetLocalizeString` must not run earlier.
  Ref<content::StaffInfoConfig> staffInfoConfig;
  Subscriptions subscriptions;
};

template <class Kind>
class InventoryItemCamouflage : public InventoryCamouflageBase {
 public:
  Task<Ref<content::StaffInfoConfig>> GetStaffInfoCollection() const override;
  void OnPressButtonEquip() override;

 private:
  using Gear = Equipment<Kind>;

  String GetInstallCamouflage() const override { return CamouflageNameOf(Gear::Active()); }
  int32_t GetRemainUsesIfUse() const override;
  bool IsInstallItem(const String& name) const override;
  Ref<AbstractItemData> GetItemData(const String& name) const override { return Gear::Camouflage(name); }
  int32_t GetCountSets(const String& name) const override { return Gear::CamouflagesInStock(name); }
  List<String> GetAllCamouflagesName() const override;
  void SendEnterThisTabToAnalytics() const override;
  void OnBuyCamouflage(const String& name) override;
};

extern template class InventoryItemCamouflage<RifleKind>;
extern template class InventoryItemCamouflage<ArmorKind>;

class InventoryRifleCamouflage : public InventoryItemCamouflage<RifleKind> {};
class InventoryArmorCamouflage : public InventoryItemCamouflage<ArmorKind> {};

}  // namespace tarvil::inventory
