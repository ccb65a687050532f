/*
 * Runs the additions section: a strip of names, a preview on the character and the panel's
 * buttons, all following one name in focus. A press on the strip leads to `SetFocus`, which loads
 * the preview and then sets the controls. Buying and equipping send a request, and its reply
 * refreshes the inventory, after which the controls are worked out again. The strip has to be set
 * last, because it is filled from the items, and a focus needs the tab and the panel.
 */
#include "inventory/screens/fittings/inventory_additions.h"

#include "core/analytics/analytics_service.h"
#include "core/common/extensions.h"
#include "engine/async/waits.h"
#include "engine/base/text/text.h"
#include "inventory/screens/tabs/base_tab_info.h"
#include "network/client/network_controller.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InventoryAdditionBase, Component) { TARVIL_FIELDS(modalQuestionWindow, sharedModelViewPoint); }
TARVIL_REFLECT(InventoryRifleAdditions, InventoryAdditionBase) {}
TARVIL_REFLECT(InventoryArmorAdditions, InventoryAdditionBase) {}

List<InventoryAdditionItem> InventoryAdditionBase::SortedAddons(const List<InventoryAdditionItem>& icons) const {
  // The catalogue decides both which entries there are and their order. With A and B in the
  // catalogue and icons for B and C, the result is A without an icon, then B with its own; C is
  // left out.
  return GetSortedAddonsNames().Select([&](const String& name) {
    return InventoryAdditionItem{name, icons.Find([&](const auto& entry) { return entry.nameItem == name; }).icon};
  });
}

void InventoryAdditionBase::SetBaseTab(const Handle<BaseTabInfo>& tab) { baseTab = tab; }

void InventoryAdditionBase::SetUi(const Handle<InventoryTabUi>& panel) {
  inventoryTabUi = panel;
  panel->SetListener(this);
}

void InventoryAdditionBase::SetDownPanel(const Handle<InfinityDownPanel>& strip) {
  String current = GetCurrent();
  // With nothing installed the strip starts at its first entry, and an empty list leaves nothing
  // to focus.
  if (current.empty() && !inventoryAdditionItems.empty()) current = inventoryAdditionItems.First().nameItem;

  downPanelDown = strip;
  strip->IsSmart = false;
  strip->OnPressItem = {this, &InventoryAdditionBase::OnPressDownPanel};
  strip->SetDefaultTemplateScroller();
  strip->SetInfo(inventoryAdditionItems, current, true,
                 [](const String& name) { return ToUpper(Localization::GetInventory(name)); });
  if (!current.empty()) FocusAgainSoon(current);
}

// The character is still changing back into what is equipped, which takes the first preview off again.
Routine InventoryAdditionBase::FocusAgainSoon(String name) {
  constexpr double kSeconds = 0.1;
  itemInFocus = name;
  co_await Delay(kSeconds);
  // Reads the field and not `name`, so a choice made during the delay isn't undone.
  downPanelDown->SetFocusTo(itemInFocus, false);
}

Task<> InventoryAdditionBase::SetFocus(String name) {
  // Checked before the restart, so an unknown name doesn't stop a preview that is still loading.
  if (!Names().Contains(name)) co_return;
  const CancellationToken token = setFocusCancellationToken.Restart();
  itemInFocus = name;

  const int32_t skinIndex = co_await baseTab->GetWearingCamouflageIndex();
  if (token.IsCancelled()) co_return;
  co_await sharedModelViewPoint->GetViewerCharacterModel()->LoadedModel->SetAssets(name, skinIndex, token);
  // A newer focus cancels the token, and another section may have taken over the panel while the
  // model loaded. In both cases the controls are no longer this call's to write.
  if (token.IsCancelled() || !inventoryTabUi->IsListener(this)) co_return;

  UpdateControls();
  inventoryTabUi->SetNameByInventoryLocalization(name);
}

void InventoryAdditionBase::UpdateControls() {
  inventoryTabUi->HideAllControlsButtons(true);
  const Ref<AbstractItemData> record = GetItemData(itemInFocus);
  if (!record) return;
  inventoryTabUi->ShowTextStatsFromObject(Unwrapped(record));

  const bool isInstalled = IsInstallItem(itemInFocus);
  const int32_t sets = GetCountSets(itemInFocus);
  if (!isInstalled && sets <= 0) return inventoryTabUi->ShowOffer(*record);
  // The battles left belong to whichever addition is installed, which needn't be the one in focus.
  // With 3 battles left on another one and 2 sets of this one in stock, the call gets 3, 2 and
  // false.
  inventoryTabUi->ShowRemainAndSetCountButton(GetRemainUsesIfUse(), sets, isInstalled);
}

void InventoryAdditionBase::OnReply(const NetworkReply<NoReply>& reply, const String& event) {
  inventoryTabUi->HideAllControlsButtons(true);
  // Refreshes after an error as well: the buttons have just been hidden, and `UpdateControls` is
  // what brings them back.
  Inventory().RefreshInventory({this, &InventoryAdditionBase::UpdateControls});
  if (reply.HasError()) return;
  Analytics().SendParamDict(event, {{"nameItem", baseTab->FocusItemName}, {"additionName", itemInFocus}});
}

void InventoryAdditionBase::OnPressRemainAndSetCount() {
  // An installed addition whose battles have run out no longer counts as installed, so with a set
  // in stock the press equips it again.
  if (GetCountSets(itemInFocus) > 0 && !IsInstallItem(itemInFocus)) OnPressButtonEquip();
}

void InventoryAdditionBase::OnSwitchToUpdate() { baseTab->OnSwitchToUpdate(); }

void InventoryAdditionBase::OnSwitchToCamouflage() { baseTab->OnSwitchToCamouflage(); }

void InventoryAdditionBase::OnSwitchToAdditions() { baseTab->OnSwitchToAdditions(); }

void InventoryAdditionBase::OnPressPreviousButton() {
  downPanelDown->SetFocusTo(Extensions::GetPreviousElement(Names(), itemInFocus), false);
}

void InventoryAdditionBase::OnPressNextButton() {
  downPanelDown->SetFocusTo(Extensions::GetNextElement(Names(), itemInFocus), false);
}

template <class Kind>
void InventoryItemAdditions<Kind>::SendFocusAnalytics() const {
  Analytics().SendStringEvent(EventName<Kind>("inventory_switch_to_{0}_additions"));
}

template <class Kind>
List<String> InventoryItemAdditions<Kind>::GetSortedAddonsNames() const {
  return kIsRifle<Kind> ? Inventory().GetSortedAllRifleAddonsNames() : Inventory().GetSortedAllArmorAddonsNames();
}

template <class Kind>
int32_t InventoryItemAdditions<Kind>::GetRemainUsesIfUse() const {
  const auto item = Gear::Active();
  return item && item->installedAddon ? item->installedAddon->remainCount : 0;
}

template <class Kind>
void InventoryItemAdditions<Kind>::OnPressButtonBuy() {
  const auto onReply = [this](const NetworkReply<NoReply>& reply) {
    if (reply.HasError()) modalQuestionWindow->ShowReplyErrorWindow(reply.error);
    OnReply(reply, EventName<Kind>("inventory_{0}_buy_additions"));
  };
  inventoryTabUi->HideAllControlsButtons(true);
  Network().SendWithBlocking(Kind::kAddonBuy, {.name = itemInFocus}, {this, onReply});
}

template <class Kind>
void InventoryItemAdditions<Kind>::OnPressButtonEquip() {
  const auto onReply = [this](const NetworkReply<NoReply>& reply) {
    // Written out because the kind stands in a different place in each name, so one pattern
    // couldn't give both.
    OnReply(reply, kIsRifle<Kind> ? "inventory_equip_gun_additions" : "inventory_armor_equip_additions");
  };
  Network().SendWithBlocking(Kind::kAddonInstall, {.itemName = baseTab->FocusItemName, .addonName = itemInFocus},
                             {this, onReply});
}

// The header declares these extern, so the bodies above are instantiated here; another kind needs
// a line in both places.
template class InventoryItemAdditions<RifleKind>;
template class InventoryItemAdditions<ArmorKind>;

}  // namespace tarvil::inventory
