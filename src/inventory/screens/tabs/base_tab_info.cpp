/*
 * Runs a tab that browses one kind of item and opens three sections for the equipped one:
 * upgrades, additions and camouflage. EnableTab subscribes to server events, puts the focus on the
 * equipped item and fills the strip; a press there moves FocusItemName, and the controls, sliders
 * and previewed model follow it. A section switch first records the section, which decides how
 * later server events are handled, then goes back to the equipped item. The strip and panel are
 * shared with the sections, so whoever takes over sets them up anew.
 */
#include "inventory/screens/tabs/base_tab_info.h"

#include "core/analytics/analytics_service.h"
#include "core/game_state/update_events_from_server.h"
#include "engine/async/waits.h"
#include "engine/base/text/text.h"
#include "inventory/screens/fittings/inventory_additions.h"
#include "inventory/screens/fittings/inventory_camouflage.h"
#include "inventory/screens/upgrades/inventory_update_base.h"
#include "network/client/network_controller.h"

namespace tarvil::inventory {
namespace {

// Lookup keys have underscores where item names have hyphens, so "a-b" is looked up as "a_b".
// Upper-casing comes after the lookup and touches only the text shown.
String ItemCaption(const String& name) { return ToUpper(Localization::GetInventory(Replace(name, "-", "_"))); }

// The collection can be null, as when an item tab has no asset bundle; the result is then an empty
// list.
List<InventoryAdditionItem> IconsIn(const Handle<ImagesCollection>& images) {
  if (!images) return {};
  return images->GetAllImages().Select(
      [](const Ref<ImageName>& image) { return InventoryAdditionItem{image->name, image->sprite}; });
}

}  // namespace

TARVIL_REFLECT(BaseTabInfo, Component) {
  TARVIL_FIELDS(downPanelDown, inventoryAdditions, inventoryHemletUpdate, inventoryMenuAnimator, inventoryTabUi,
                inventoryAnimationSetModel, sharedModelViewPoint, skinLayer, slidersStats);
  TARVIL_METHODS(ReturnToObject);
}

void BaseTabInfo::EnableTab() {
  section = Section::TypeSection;
  sceneObject->Show();
  // Enabling an enabled tab again must not leave two handlers on one event.
  subscriptions.Clear();
  subscriptions += UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &BaseTabInfo::OnUserInfoUpdate);
  subscriptions += Inventory().OnUpdateInventory.Subscribe(this, &BaseTabInfo::OnUpdateInventory);
  // The tab is also pressed to come back from one of its own sections.
  skinLayer->DisableThis();
  inventoryTabUi->SetListener(this);
  // Must run before SetDownPanel, which puts the strip on FocusItemName.
  ReturnToSelectInServerModel();
  SetDownPanel();
  SendEnterToAnalytics();
}

void BaseTabInfo::DisableTab() {
  subscriptions.Clear();
  inventoryTabUi->HideAll();
  sceneObject->Hide();
  skinLayer->DisableThis();
}

// Outside TypeSection the buttons belong to a section, so the item controls are left alone. The
// second call acts only in Update, so one event redraws the item controls or the upgrade page, not
// both.
void BaseTabInfo::OnUserInfoUpdate() {
  if (section == Section::TypeSection) UpdateControls();
  OnUpdateInventory();
}

void BaseTabInfo::OnUpdateInventory() {
  if (section == Section::Update) inventoryHemletUpdate->UpdateCurrentTabInfo();
}

void BaseTabInfo::SetDownPanel() {
  const List<String> names = GetItemNames();
  // With nothing equipped the first catalogue name takes the focus; if the catalogue is empty too,
  // the strip is left as it was.
  if (FocusItemName.empty() && !names.empty()) FocusItemName = names.First();
  if (FocusItemName.empty()) return;

  downPanelDown->IsSmart = false;
  // Set before SetInfo, because focusing an entry by name is reported like a press.
  downPanelDown->OnPressItem = {this, &BaseTabInfo::OnPressDownPanel};
  downPanelDown->SetDefaultTemplateScroller();
  downPanelDown->SetInfo(EntriesOf(names, GetPreviewImages()), FocusItemName, true, &ItemCaption);
  inventoryMenuAnimator->ShowAdditionsSelector();
}

void BaseTabInfo::OnPressDownPanel(const StripEntry& entry) {
  // Comes first: UpdateControls and Preview read the focus from this field, not from the entry.
  FocusItemName = entry->itemInfo;
  UpdateControls();
  SetInfoSliderByName(FocusItemName);
  Preview(GetCamoToThing(FocusItemName), downPanelDown->IsLeftButton(entry));
}

Task<> BaseTabInfo::Preview(String camouflageName, std::optional<bool> isLeftItem) {
  co_await UpdateModelToCharacter(FocusItemName, camouflageName, isLeftItem);
  // Set after the wait, so until the model update ends the field still names the previous
  // camouflage.
  ActiveCamouflageName = camouflageName;
}

// An owned item gets the equip button unless it is worn already; one not owned gets an offer if it
// has a record. In the remaining cases only the name is shown.
void BaseTabInfo::UpdateControls() {
  inventoryTabUi->HideAllControlsButtons(true);
  if (FocusItemName.empty()) return;
  if (Inventory().IsOwnedItem(FocusItemName)) {
    if (FocusItemName != GetWearingItemName()) inventoryTabUi->ShowEquipButton();
  } else if (const Ref<AbstractItemData> record = GetItemByName(FocusItemName)) {
    inventoryTabUi->ShowOffer(*record);
  }
  inventoryTabUi->SetModNameByInventoryLocalization(FocusItemName);
}

void BaseTabInfo::SendForFocusedItem(ApiMethod<StringNameParam, NoReply> command, const String& event) {
  const auto onReply = [this, event](const NetworkReply<NoReply>& reply) {
    inventoryTabUi->HideAllControlsButtons(true);
    // Refreshes after an error too, since the buttons were just hidden and UpdateControls has to
    // bring back the right ones. Only a success is reported to analytics.
    Inventory().RefreshInventory({this, &BaseTabInfo::UpdateControls});
    if (!reply.HasError()) Analytics().SendParamEvent(event, "name", FocusItemName);
  };
  Network().SendWithBlocking(command, {.name = FocusItemName}, {this, onReply});
}

void BaseTabInfo::ReturnToSelectInServerModel() {
  FocusItemName = GetWearingItemName();
  ActiveCamouflageName = GetWearingCamouflageName();
  SetInfoSliderByName(FocusItemName);
  inventoryAnimationSetModel->ReturnToServerModel();
}

void BaseTabInfo::SetInfoSliderByName(const String& name) {
  Guarded([&] { SetValueInSlider(name); });
}

void BaseTabInfo::OnSwitchToUpdate() {
  section = Section::Update;
  skinLayer->DisableThis();
  ShowUpdatePanel();
  // The section works on the equipped item, so a browsed item is dropped here.
  ReturnToSelectInServerModel();
  inventoryTabUi->HideAll();

  InventoryUpdateBase& upgrades = *inventoryHemletUpdate;
  upgrades.SendAnalyticsFocus();
  upgrades.InitSetUi(inventoryTabUi);
  upgrades.InitSetStatsUi(slidersStats);
  upgrades.InitSetDownPanel(downPanelDown);
  upgrades.SetInfo(GetUpdatesNames());
  upgrades.UpdateInfo();
}

void BaseTabInfo::OnSwitchToCamouflage() {
  section = Section::Camouflage;
  inventoryTabUi->HideAll();
  SwitchToSkinAsync();
}

Task<> BaseTabInfo::SwitchToSkinAsync() {
  co_await NextFrame();
  // A frame has passed since the press. If Update was pressed in the meantime, section is no
  // longer Camouflage and the skins must not open over it.
  if (section != Section::Camouflage || !IsActiveAndEnabled()) co_return;
  ReturnToSelectInServerModel();
  inventoryTabUi->HideAllControlsButtons(true);
  inventoryMenuAnimator->ShowSkinSelector();
  co_await skinLayer->ShowThis();
}

void BaseTabInfo::OnSwitchToAdditions() {
  section = Section::Additions;
  skinLayer->DisableThis();
  inventoryTabUi->HideAllControlsButtons(true);
  ReturnToSelectInServerModel();
  inventoryMenuAnimator->ShowAdditionsSelector();
  inventoryTabUi->HideAll();

  InventoryAdditionBase& additions = *inventoryAdditions;
  additions.SetAdditionsItems(IconsIn(GetAdditionImages()));
  additions.SendFocusAnalytics();
  additions.SetBaseTab(this);
  additions.SetUi(inventoryTabUi);
  additions.SetDownPanel(downPanelDown);
  // Comes last, once the items, tab, panel and strip have been handed over.
  additions.ShowCurrent();
}

void BaseTabInfo::ReturnToObject() {
  inventoryMenuAnimator->ShowType();
  slidersStats->sceneObject->Show();
  inventoryTabUi->SetListener(this);
  UpdateControls();
}

Task<int32_t> BaseTabInfo::GetCamouflageIndexByName(String name) {
  const auto camouflages = co_await skinLayer->GetStaffInfoCollection();
  // A negative index becomes 0, so -1 gives 0 while 4 stays 4.
  co_return std::max(camouflages->SkinsImages()->GetImageIndex(name), 0);
}

}  // namespace tarvil::inventory
