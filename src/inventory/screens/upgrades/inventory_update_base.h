#pragma once

#include "inventory/screens/panel/inventory_tab_ui.h"
#include "inventory/screens/strip/infinity_down_panel.h"
#include "inventory/screens/upgrades/smart_window_config.h"
#include "ui/windows/modal_question_window.h"
#include "ui/windows/wait_indicator.h"

namespace tarvil::inventory {

/// The section that upgrades the equipped item: a page for each component, and one for its smart modules.
class InventoryUpdateBase : public Component, public InventoryTabUi::IListener {
 public:
  // A tab opens the section with these, in this order.
  virtual void SendAnalyticsFocus() = 0;
  void InitSetUi(const Handle<InventoryTabUi>& panel);
  void InitSetStatsUi(Handle<InventorySlidersLevelUI> sliders) { statsUi = std::move(sliders); }
  void InitSetDownPanel(Handle<InfinityDownPanel> strip) { downPanelDown = std::move(strip); }
  void SetInfo(List<String> componentNames);
  void UpdateInfo();

  /// Shows a page, and moves the strip to it.
  void SetInfoByName(const String& name);
  void SetInfoByUI(const String& name);
  /// Redraws the page, unless the strip shows something else by now.
  void UpdateCurrentTabInfo();

  Handle<ImagesCollection> imagesCollectionUpdates;
  Handle<ui::ModalQuestionWindow> modalQuestionWindow;
  Handle<SmartWindowConfig> smartWindowConfig;
  Handle<ui::WaitIndicator> waitIndicator;
  LString smartInfoWindowHeader;
  LString smartInfoWindowMessage;
  /// The page that it opens on; the first unless set.
  String firstItem;

 protected:
  virtual void UpdateControls() = 0;
  virtual bool IsShowSmartItem() const = 0;
  virtual int32_t CountUpdatesInProcess() const { return 0; }

  Task<> UpdateInventoryFromServer();
  void UpdateItems();
  void OnPressSmartInfo();
  /// Only one upgrade of a kind can be on its way.
  bool CheckAndShowWindowWarningDoubleUp();

  Handle<InventoryTabUi> inventoryTabUi;
  Handle<InventorySlidersLevelUI> statsUi;
  String currentUpdateName;

 private:
  void PressItemUpdate(const StripEntry& entry);
  void ShowNotice(const String& text, const String& header);

  Handle<InfinityDownPanel> downPanelDown;
  StripEntry current;
  List<String> itemsUpdateNames;
};

}  // namespace tarvil::inventory
