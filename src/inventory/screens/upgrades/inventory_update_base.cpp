/*
 * Fills the strip with the item's components and keeps track of the page on show. A press on the
 * strip, an opening and a refresh from the server all end in `SetInfoByUI`, which stores the name
 * and lets the derived class draw it in `UpdateControls`. The strip has to be handed over by
 * `InitSetDownPanel` before `SetInfo` runs, and filled before `UpdateInfo` looks for its first
 * tab.
 */
#include "inventory/screens/upgrades/inventory_update_base.h"

#include "inventory/model/inventory_service.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InventoryUpdateBase, Component) {
  TARVIL_FIELDS(imagesCollectionUpdates, modalQuestionWindow, smartWindowConfig, waitIndicator, smartInfoWindowHeader,
                smartInfoWindowMessage, firstItem);
}

void InventoryUpdateBase::InitSetUi(const Handle<InventoryTabUi>& panel) {
  inventoryTabUi = panel;
  panel->SetListener(this);
}

void InventoryUpdateBase::SetInfo(List<String> componentNames) {
  itemsUpdateNames = componentNames;
  String focusName = componentNames.empty() ? String() : componentNames.First();
  // The entry last pressed wins over the first name, so refilling the strip through `UpdateItems`
  // keeps the player's place.
  if (current) focusName = current->itemInfo;

  downPanelDown->IsSmart = IsShowSmartItem();
  downPanelDown->OnPressItem = {this, &InventoryUpdateBase::PressItemUpdate};
  downPanelDown->SetDefaultTemplateScroller();
  downPanelDown->SetInfo(EntriesOf(componentNames, imagesCollectionUpdates), focusName, true,
                         [](const String& name) { return Localization::GetInventoryCommon(name); });
}

void InventoryUpdateBase::UpdateItems() {
  if (!itemsUpdateNames.IsNull()) SetInfo(itemsUpdateNames);
}

void InventoryUpdateBase::UpdateInfo() {
  const List<StripEntry> tabs = downPanelDown->GetAllItems();
  if (firstItem.empty() && !tabs.empty()) firstItem = tabs.First()->itemInfo;
  if (!firstItem.empty()) SetInfoByName(firstItem);
}

void InventoryUpdateBase::SetInfoByName(const String& name) {
  downPanelDown->SetFocusTo(name, false);
  SetInfoByUI(name);
}

void InventoryUpdateBase::SetInfoByUI(const String& name) {
  currentUpdateName = name;
  UpdateControls();
}

void InventoryUpdateBase::PressItemUpdate(const StripEntry& entry) {
  current = entry;
  // The press came from the strip itself, so its focus is not moved here as `SetInfoByName` would
  // do.
  SetInfoByUI(entry->itemInfo);
}

void InventoryUpdateBase::UpdateCurrentTabInfo() {
  const auto isShown = [this](const StripEntry& entry) { return entry->itemInfo == currentUpdateName; };
  if (downPanelDown->GetAllItems().Any(isShown)) SetInfoByName(currentUpdateName);
}

Task<> InventoryUpdateBase::UpdateInventoryFromServer() {
  co_await Inventory().RefreshInventory();
  UpdateCurrentTabInfo();
}

void InventoryUpdateBase::OnPressSmartInfo() { ShowNotice(smartInfoWindowMessage, smartInfoWindowHeader); }

bool InventoryUpdateBase::CheckAndShowWindowWarningDoubleUp() {
  // True means that the warning is up and the caller should stop. The base count is 0, so a
  // section that does not override it never warns.
  if (CountUpdatesInProcess() == 0) return false;
  ShowNotice(Localization::GetInventory("warning_double_up"), Localization::GetCommon("warning"));
  return true;
}

void InventoryUpdateBase::ShowNotice(const String& text, const String& header) {
  // The window keeps its callbacks between uses. Without this, closing a notice could run the
  // action of an earlier question.
  modalQuestionWindow->OnPressCenter = modalQuestionWindow->OnPressClose = nullptr;
  modalQuestionWindow->Show(text, header, ui::WindowButton::Ok);
}

}  // namespace tarvil::inventory
