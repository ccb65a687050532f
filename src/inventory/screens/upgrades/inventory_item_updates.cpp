/*
 * Runs the upgrade section of the equipped item: it shows the next step for the component in focus
 * and sends purchases, buyouts and installs to the server. UpdateControls clears the buttons, then
 * calls ShowNextStep, ShowDelivery and SmartShow in that order, so a later one can replace what an
 * earlier one drew. On the way they store nextLevelUpdate, buyoutCrystal and isBuySmart, which the
 * button handlers read on a press, so buttons and fields must change together. After a reply the
 * inventory is fetched again.
 */
#include "inventory/screens/upgrades/inventory_item_updates.h"

#include "inventory/model/inventory_max_values_calculator.h"
#include "network/client/network_controller.h"
#include "ui/tabs/tab_panel.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InventoryRifleUpdate, InventoryUpdateBase) {}
TARVIL_REFLECT(InventoryArmorUpdate, InventoryUpdateBase) {}
TARVIL_REFLECT(InventoryClothesUpdateSelector, ui::TabSelectorBase) {
  TARVIL_FIELDS(elemets);
  TARVIL_METHODS(OnPressItem);
}

template <class Kind>
void InventoryItemUpdate<Kind>::SendAnalyticsFocus() {
  Analytics().SendStringEvent(EventName<Kind>("inventory_switch_to_{0}_update"));
}

template <class Kind>
bool InventoryItemUpdate<Kind>::IsShowSmartItem() const {
  // The optional level is tested for presence, not value, so a module at level 0 would count as
  // owned.
  return Gear::TakesSmartModules(Gear::ActiveName()) && Gear::SmartLevel(Gear::Active());
}

// Gives 0 when there is no equipped item, no such component or no upgrade on it, so the next level
// to buy is then 1.
template <class Kind>
int32_t InventoryItemUpdate<Kind>::GetCurrentComponentLevel(const String& componentName) {
  const Owned item = Gear::Active();
  const auto component = item ? FindComponent(item->components, componentName) : nullptr;
  return component && component->upgrade ? component->upgrade->level : 0;
}

template <class Kind>
void InventoryItemUpdate<Kind>::UpdateControls() {
  // Reset before the early return, so that a Buy press cannot act on a smart offer from an earlier
  // redraw.
  isBuySmart = false;
  inventoryTabUi->HideAllControlsButtons(true);
  const Owned item = Gear::Active();
  if (!item) return;

  const int32_t level = GetCurrentComponentLevel(currentUpdateName);
  nextLevelUpdate = level + 1;
  inventoryTabUi->SetLevelUpdate(level);
  inventoryTabUi->SetModNameByInventoryLocalization(Gear::ActiveName());
  ShowNextStep(item);
  ShowDelivery();
  statsUi->SetInfoComponentsLevels(
      Unwrapped(InventoryMaxValuesCalculator::CalculateComponentLevel(Gear::Items(), item)));
  SmartShow(item);
}

template <class Kind>
void InventoryItemUpdate<Kind>::ShowNextStep(const Owned& item) {
  const auto stats = item->CalculateValuesWithComponents();
  statsUi->SetInfo(Unwrapped(stats), false, false);
  const auto step = Gear::Step(Gear::ActiveName(), currentUpdateName, nextLevelUpdate);
  // Without a further step the current values stay on show and no price appears.
  if (!step) return;
  // The step's value is an increase: with a current 40 and a step of 5, the preview shows 45.
  if (step->value) statsUi->SetUpdateInfo(ViewOf(*stats + *step->value));
  if (step->buyProps) inventoryTabUi->ShowPriceAndButtonBuy(step->buyProps->priceGold, false, true);
}

// Replaces the buy button if this component of this item has been ordered: with a countdown and
// buyout while it is on its way, with the equip button once it has arrived.
template <class Kind>
void InventoryItemUpdate<Kind>::ShowDelivery() {
  const auto delivery = Gear::Deliveries().Find([this](const auto& entry) {
    return Kind::ItemNameOf(entry) == Gear::ActiveName() && entry->componentName == currentUpdateName;
  });
  if (!delivery) return;

  // deliverVia counts seconds from the moment in delivery->now. With 600 there and 45 seconds gone
  // since, 555 are left.
  const double secondsLeft = delivery->deliverVia - (DateTime::Now() - delivery->now).TotalSeconds();
  if (secondsLeft <= 0) return inventoryTabUi->ShowEquipButton();
  // With no buyout price there is no countdown either; the buttons are just hidden.
  if (!delivery->upgrade || !delivery->upgrade->buyProps) return inventoryTabUi->HideAllControlsButtons(false);
  buyoutCrystal = delivery->upgrade->buyProps->buyoutCrystal;
  inventoryTabUi->ShowWaitDeliveryUpdate(static_cast<int32_t>(secondsLeft), buyoutCrystal, true, true);
}

template <class Kind>
void InventoryItemUpdate<Kind>::SmartShow(const Owned& item) {
  if (!Gear::TakesSmartModules(Gear::ActiveName())) return;
  InventorySmartPanel& panel = *inventoryTabUi->smartPanel;
  panel.OnPressSmartInfo = {this, &InventoryItemUpdate::OnPressSmartInfo};
  panel.OnPressButtonBuy = {this, &InventoryItemUpdate::BuySmart};
  panel.OnPressButtonShowSmartConfig = {this, &InventoryItemUpdate::OnPressShowSmartWindow};

  const std::optional<int32_t> ownedLevel = Gear::SmartLevel(item);
  // No module counts as level 0, so the offer is level 1; an owned level 3 looks up level 4.
  const auto next = Gear::SmartModel()->GetSmartByLevel(ownedLevel.value_or(0) + 1);
  if (!ownedLevel) {
    if (next) panel.SetPriceBuySmart(next->priceCrystals);
    return;
  }
  // With another entry in focus, the component's level and buttons drawn before must stay.
  if (currentUpdateName != InventoryScrollerBase::kSmartEntry) return;

  panel.ShowButtonConfigSmart();
  inventoryTabUi->SetLevelUpdate(*ownedLevel);
  // Makes the shared Buy button purchase the smart level. With no next level it stays false and no
  // price is shown.
  isBuySmart = static_cast<bool>(next);
  if (next) inventoryTabUi->ShowPriceAndButtonBuy(next->priceCrystals, true, true);
}

template <class Kind>
void InventoryItemUpdate<Kind>::OnPressButtonBuy() {
  // Reads and clears the flag in one step; SmartShow sets it again when a redraw offers another
  // level.
  if (std::exchange(isBuySmart, false)) {
    BuySmart();
    return;
  }
  // If the warning takes over, nothing is hidden or sent.
  if (CheckAndShowWindowWarningDoubleUp()) return;
  inventoryTabUi->HideAllControlsButtons(false);
  AnalyticsParameters details;
  if (!kIsRifle<Kind>) details["nextLevelUpdate"] = ToText(nextLevelUpdate);
  SendComponentCommand(Kind::kComponentBuy, "inventory_{0}_update_buy", details);
}

template <class Kind>
void InventoryItemUpdate<Kind>::OnPressButtonBuyoutUpdate() {
  inventoryTabUi->HideAllControlsButtons(false);
  // nextLevelUpdate and buyoutCrystal are the values stored by the last redraw, so the event
  // reports the offer the player saw.
  SendComponentCommand(Kind::kComponentBuyout, "inventory_{0}_update_buyout",
                       {{"nextLevelUpdate", ToText(nextLevelUpdate)},
                        {"buyoutTimer", FormatInvariant("{0}", inventoryTabUi->GetTimerSeconds())},
                        {"buyoutCrystal", ToText(buyoutCrystal)}});
}

template <class Kind>
void InventoryItemUpdate<Kind>::OnPressButtonEquip() {
  SendComponentCommand(Kind::kComponentInstall, "inventory_{0}_update_install");
}

template <class Kind>
void InventoryItemUpdate<Kind>::SendComponentCommand(ApiMethod<ComponentParam, NoReply> command, const char* event,
                                                     AnalyticsParameters details) {
  // Built before sending and copied into the reply handler, so the event names the component that
  // was sent even if the focus has moved by then.
  AnalyticsParameters parameters{{"nameItem", Gear::ActiveName()}, {"componentName", currentUpdateName}};
  for (const auto& [key, value] : details) parameters[key] = value;

  const auto onReply = [this, event, parameters](const NetworkReply<NoReply>& reply) {
    if (!reply.HasError()) inventoryTabUi->HideAllControlsButtons(false);
    // Runs after an error as well, so the page goes back to what the server holds.
    UpdateInventoryFromServer();
    if (!reply.HasError()) Analytics().SendParamDict(EventName<Kind>(event), parameters);
  };
  Network().SendWithBlocking(command, {.itemName = Gear::ActiveName(), .componentName = currentUpdateName},
                             {this, onReply});
}

template <class Kind>
Task<> InventoryItemUpdate<Kind>::BuySmart() {
  constexpr float kSpinnerDelay = kIsRifle<Kind> ? 3 : 1;
  constexpr float kLongestWait = 5;
  if (waitIndicator) waitIndicator->Show(kSpinnerDelay, kLongestWait, true);

  // Name and level are taken before the wait, because the refresh changes them. An owned level 2
  // is thus reported as nextLevel 3.
  const String itemName = Gear::ActiveName();
  const int32_t ownedLevel = Gear::SmartLevel(Gear::Active()).value_or(0);
  inventoryTabUi->HideAllControlsButtons(ownedLevel == 0);
  const auto reply = co_await Network().SendWithBlockingAsync(Kind::kSmartBuy, {.name = itemName});

  if (reply.HasError()) {
    modalQuestionWindow->ShowReplyErrorWindow(reply.error);
    co_await UpdateSmartsList();
  } else if (ownedLevel == 0) {
    Analytics().SendParamDict(EventName<Kind>("inventory_{0}_buy_smart_first"), {{"nameItem", itemName}});
    // The first purchase makes IsShowSmartItem true, so the entries have to be rebuilt too. A
    // later level leaves the entries the same, and its branch refreshes only the data.
    co_await UpdateSmartsList();
  } else {
    Analytics().SendParamDict(EventName<Kind>("inventory_{0}_buy_smart_update"),
                              {{"nameItem", itemName}, {"nextLevel", ToText(ownedLevel + 1)}});
    co_await Gear::RefreshSmartList();
    co_await UpdateInventoryFromServer();
  }
  if (waitIndicator) waitIndicator->Hide();
}

template <class Kind>
void InventoryItemUpdate<Kind>::OnPressShowSmartWindow() {
  const Owned item = Gear::Active();
  const std::optional<int32_t> ownedLevel = Gear::SmartLevel(item);
  if (!ownedLevel || !Gear::SmartModel()) return;
  // Levels add up: an owned level 2 passes on the smarts of levels 1 and 2.
  const auto unlocked = Gear::SmartModel()
                            ->smartLevelList.Where([&](const auto& entry) { return entry->level <= *ownedLevel; })
                            .Select([](const auto& entry) { return entry->smart; });

  const String itemName = Gear::ActiveName();
  if constexpr (kIsRifle<Kind>) {
    smartWindowConfig->ShowWindowRifle(itemName, Gear::SmartSetup(item), unlocked);
  } else {
    smartWindowConfig->ShowWindowArmor(itemName, Gear::SmartSetup(item), unlocked, Inventory().ActiveRifleData());
  }
  // A change made in the window goes through the same refresh as a first purchase.
  smartWindowConfig->OnEventAfterServerUpdate = {this, &InventoryItemUpdate::UpdateSmartsList};
  Analytics().SendParamDict(EventName<Kind>("inventory_open_{0}_smart_window"), {{"nameItem", itemName}});
}

template <class Kind>
Task<> InventoryItemUpdate<Kind>::UpdateSmartsList() {
  co_await Gear::RefreshSmartList();
  co_await UpdateInventoryFromServer();
  // Comes after both refreshes, so the entries are built from the new smart list and inventory.
  UpdateItems();
}

template class InventoryItemUpdate<RifleKind>;
template class InventoryItemUpdate<ArmorKind>;

void InventoryClothesUpdateSelector::OnPressTabType(Handle<SceneObject> press) {
  // The position of the pressed object in elemets is the tab number, so its order must match the
  // panel's tabs. With no TabPanel on this object the press does nothing.
  if (const auto tabs = GetComponent<ui::TabPanel>()) tabs->SwitchTab(elemets.IndexOf(press));
}

}  // namespace tarvil::inventory
