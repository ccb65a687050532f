/*
 * Runs the camouflage section, where the name in focus decides the preview, the title and the
 * buttons. Opening it focuses the installed camouflage, loads the pictures and names, fills the
 * strip and only then listens for account updates. A press on the strip moves the focus through
 * `SetCamo`, while account updates and the refresh after a reply only work out the panel's
 * controls again. The rifle and armour variants differ in their requests, catalogue lists and
 * event names.
 */
#include "inventory/screens/fittings/inventory_camouflage.h"

#include "core/analytics/analytics_service.h"
#include "core/game_state/update_events_from_server.h"
#include "core/services/services.h"
#include "engine/base/core/log.h"
#include "inventory/screens/tabs/base_tab_info.h"
#include "inventory/viewer/inventory_image_assets.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InventoryCamouflageBase, Component) {
  TARVIL_FIELDS(inventoryTabUi, camouflageSelector, baseTabInfo, modalQuestionWindow, waitIndicator);
}
TARVIL_REFLECT(InventoryRifleCamouflage, InventoryCamouflageBase) {}
TARVIL_REFLECT(InventoryArmorCamouflage, InventoryCamouflageBase) {}

Task<> InventoryCamouflageBase::ShowThis() {
  constexpr float kSpinnerDelay = 3;
  constexpr float kLongestWait = 10;
  SendEnterThisTabToAnalytics();
  if (waitIndicator) waitIndicator->Show(kSpinnerDelay, kLongestWait, true);
  inventoryTabUi->SetListener(this);

  FocusCamouflageName = GetInstallCamouflage();
  // The strip and `SetCamo` need a name to start from, so what the character wears stands in when
  // nothing is installed.
  if (FocusCamouflageName.empty()) {
    Services::SystemMessage("Installed camouflage == null", true);
    FocusCamouflageName = baseTabInfo->GetWearingCamouflageName();
  }

  camouflageSelector->OnPressItem = {this, &InventoryCamouflageBase::OnPressCamouflageItem};
  camouflageSelector->SetCamouflageTemplateScroller();
  camouflageSelector->IsSmart = false;
  // Has to be loaded before the strip is filled: the entries take their pictures from it, and
  // `OnGetLocalizeString` reads it for the names in the strip and for the panel's title.
  staffInfoConfig = co_await GetStaffInfoCollection();
  co_await camouflageSelector->SetInfo(EntriesOf(GetAllCamouflagesName(), staffInfoConfig->SkinsImages()),
                                       FocusCamouflageName, true,
                                       [this](const String& name) { return OnGetLocalizeString(name); });
  camouflageSelector->SwitchFrontImage(false);
  SetCamo(FocusCamouflageName);

  // Drops the subscription of an earlier opening first, so opening the section twice doesn't
  // update the controls twice.
  DisableThis();
  subscriptions +=
      UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &InventoryCamouflageBase::UpdateControls);
  if (waitIndicator) waitIndicator->Hide();
}

void InventoryCamouflageBase::SetCamo(const String& name) {
  FocusCamouflageName = name;
  baseTabInfo->SwitchCamouflage(name);
  inventoryTabUi->SetName(OnGetLocalizeString(name));
  UpdateControls();
}

String InventoryCamouflageBase::OnGetLocalizeString(const String& name) const {
  return Localization::Get(staffInfoConfig->GetLocalizedTerm(baseTabInfo->FocusItemName, name));
}

bool InventoryCamouflageBase::CanInstall(const String& name) const {
  const Ref<AbstractItemData> record = GetItemData(name);
  // What isn't consumable needs no stock. A consumable that is installed with 0 battles left no
  // longer counts as installed, so with 1 set it can be installed again, and with 0 sets it can't.
  return !IsInstallItem(name) && (GetCountSets(name) > 0 || !record || !record->consumable);
}

void InventoryCamouflageBase::UpdateControls() {
  const String& name = FocusCamouflageName;
  inventoryTabUi->HideAllControlsButtons(true);
  const Ref<AbstractItemData> record = GetItemData(name);
  // Without a record there is nothing to describe or sell, so the buttons stay hidden as well.
  if (!record) return inventoryTabUi->HideTextDescription();
  inventoryTabUi->ShowTextStatsFromObject(Unwrapped(record));

  const int32_t remain = GetRemainUsesIfUse();
  const int32_t sets = GetCountSets(name);
  // `remain` belongs to the installed camouflage even when another is in focus. If that one has 4
  // battles left and the consumable in focus has 2 sets, the call gets 4, 2 and false; with 0 sets
  // the code goes on to the offer.
  if (CanInstall(name)) return inventoryTabUi->ShowRemainAndSetCountButton(remain, sets, false);
  if (IsInstallItem(name) && (remain > 0 || sets > 0)) {
    return inventoryTabUi->ShowRemainAndSetCountButton(remain, sets, true);
  }
  inventoryTabUi->ShowOffer(*record);
}

void InventoryCamouflageBase::OnPressButtonBuy() {
  if (FocusCamouflageName.empty()) return Log::Error("current == null");
  OnBuyCamouflage(FocusCamouflageName);
}

void InventoryCamouflageBase::OnPressRemainAndSetCount() {
  // The same test chose the button's state, so a press does nothing while the camouflage in focus
  // is installed and not used up.
  if (CanInstall(FocusCamouflageName)) OnPressButtonEquip();
}

void InventoryCamouflageBase::OnBuyReply(const NetworkReply<NoReply>& reply, const String& event) {
  if (reply.HasError()) modalQuestionWindow->ShowReplyErrorWindow(reply.error);
  OnReply(reply, event);
}

void InventoryCamouflageBase::OnReply(const NetworkReply<NoReply>& reply, const String& event) {
  inventoryTabUi->HideAllControlsButtons(true);
  // Needed after an error too, because the buttons were hidden a line earlier and reappear only
  // through `UpdateControls`.
  Inventory().RefreshInventory({this, &InventoryCamouflageBase::UpdateControls});
  if (reply.HasError()) return;
  Analytics().SendParamDict(event, {{"nameItem", baseTabInfo->FocusItemName}, {"camouflageName", FocusCamouflageName}});
}

template <class Kind>
Task<Ref<content::StaffInfoConfig>> InventoryItemCamouflage<Kind>::GetStaffInfoCollection() const {
  return kIsRifle<Kind> ? InventoryImageAssets::GetGunCamouflageImagesAsync(Gear::ActiveName())
                        : InventoryImageAssets::GetArmorCamouflageImagesAsync(Gear::ActiveName());
}

template <class Kind>
int32_t InventoryItemCamouflage<Kind>::GetRemainUsesIfUse() const {
  const auto item = Gear::Active();
  return item && item->installedCamo ? item->installedCamo->remainCount : 0;
}

template <class Kind>
bool InventoryItemCamouflage<Kind>::IsInstallItem(const String& name) const {
  // A match on a name that isn't empty also means that there is an active item with a camouflage,
  // and the next line counts on that. With 0 battles left, a consumable gives false there and
  // anything else true.
  if (name.empty() || GetInstallCamouflage() != name) return false;
  return GetRemainUsesIfUse() > 0 || !Gear::Active()->installedCamo->consumable;
}

template <class Kind>
List<String> InventoryItemCamouflage<Kind>::GetAllCamouflagesName() const {
  const PreloadInventoryConstants& catalogue = *Inventory().ServerConstants;
  return kIsRifle<Kind> ? catalogue.GetSortedEnabledRifleCamouflagesName()
                        : catalogue.GetSortedEnabledArmorCamouflagesName();
}

template <class Kind>
void InventoryItemCamouflage<Kind>::SendEnterThisTabToAnalytics() const {
  Analytics().SendStringEvent(EventName<Kind>("inventory_switch_to_{0}_camouflage"));
}

template <class Kind>
void InventoryItemCamouflage<Kind>::OnBuyCamouflage(const String& name) {
  const auto onReply = [this](const NetworkReply<NoReply>& reply) {
    OnBuyReply(reply, EventName<Kind>("inventory_{0}_buy_camouflage"));
  };
  Network().SendWithBlocking(Kind::kCamoBuy, {.name = name}, {this, onReply});
}

template <class Kind>
void InventoryItemCamouflage<Kind>::OnPressButtonEquip() {
  const auto onReply = [this](const NetworkReply<NoReply>& reply) {
    OnReply(reply, EventName<Kind>("inventory_{0}_equip_camouflage"));
  };
  Network().SendWithBlocking(
      Kind::kCamoInstall, {.itemName = baseTabInfo->FocusItemName, .camoName = FocusCamouflageName}, {this, onReply});
}

// These pair with the extern declarations in the header, which leave the template's bodies to this
// place.
template class InventoryItemCamouflage<RifleKind>;
template class InventoryItemCamouflage<ArmorKind>;

}  // namespace tarvil::inventory
