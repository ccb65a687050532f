/*
 * Presents one action button by switching between several child buttons and a lock label.
 * ConnectButton hides them all, then shows the chosen one and routes its press through OnPress to
 * onPressEvent, which the owner sets. The price label and the countdown lie outside that switch,
 * so a look that must not keep them calls HideAll first. OnUpdate keeps the countdown text fresh
 * while it is visible.
 */
#include "inventory/screens/panel/inventory_button_main.h"

#include "core/game_state/game_info.h"
#include "engine/async/time.h"
#include "engine/base/text/format.h"
#include "ui/formatters/time_formats.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InventoryButtonMain, Component) {
  TARVIL_FIELDS(timerLabel, buttonLabel, inventoryLockLabelWithImage, buttonDefault, buttonBuyToMoney,
                buttonBuyToCrystals, buttonCountBattles, buttonRemain, buttonRemainAndSetCountButton, buttonUsing);
}

void InventoryButtonMain::ShowTextLabel(const String& text) {
  buttonLabel->ShowOnlyText(text);
  ConnectButton(text, buttonDefault);
}

void InventoryButtonMain::ShowUsing() {
  HideAll();
  ConnectButton(Localization::GetCommon("using"), buttonUsing);
}

void InventoryButtonMain::ShowPrice(int32_t price, bool isCrystals, bool showNumberIsZero) {
  if (price <= 0 && !showNumberIsZero) return ShowUsing();

  const int32_t balance = isCrystals ? StatsTools::GetCurrentCrystals() : StatsTools::GetCurrentMoney();
  const String priceText = Format("{0}", price);
  ConnectButton(priceText, isCrystals ? buttonBuyToCrystals : buttonBuyToMoney);
  // The balance picks only the colour: a price of 300 against a balance of 250 shows
  // labelColorCantBuy, and the button stays pressable.
  buttonLabel->Show(balance >= price, isCrystals);
  buttonLabel->SetVerb(Localization::GetInventory("buy"));
  buttonLabel->UpdateTextPrice(priceText);
}

void InventoryButtonMain::ShowDelivery(int32_t price, bool isCrystals, bool showNumberIsZero) {
  ShowPrice(price, isCrystals, showNumberIsZero);
  buttonLabel->SetVerb(Localization::GetInventory("buyout"));
  ConnectButton(Format("{0}", price), buttonRemain);
}

void InventoryButtonMain::ShowRemainAndSetCountButton(int32_t remainUses, int32_t countSets, bool isInstall) {
  HideAll();
  ConnectButton("", buttonRemainAndSetCountButton);
  buttonRemainAndSetCountButton->ShowText(remainUses, countSets, isInstall);
}

// ShowTextLabel puts the count on buttonLabel but also connects buttonDefault, so the battles
// button must be connected after it.
void InventoryButtonMain::ShowButtonCountBattles(int32_t count) {
  ShowTextLabel(Format("{0}", count));
  ConnectButton("Battles", buttonCountBattles);
}

// DisableAllButtons hides the lock label too; it comes back when the caller calls one of its
// ShowYouNeed methods.
Handle<InventoryLockLabelWithImage> InventoryButtonMain::ShowLock() {
  HideAll();
  DisableAllButtons();
  sceneObject->Show();
  return inventoryLockLabelWithImage;
}

// The child is enabled again on each connect, so SetButtonInteractable(false) has an effect only
// when called afterwards.
void InventoryButtonMain::ConnectButton(const String& text, const Handle<InventoryButtonBuy>& button) {
  DisableAllButtons();
  currentButton = button;
  button->OnPressButton = {this, &InventoryButtonMain::OnPress};
  button->ShowButtonByText(text);
  button->SetInteractable(true);
  sceneObject->Show();
}

void InventoryButtonMain::DisableAllButtons() {
  for (const auto& button :
       {buttonDefault, buttonBuyToMoney, buttonBuyToCrystals, buttonCountBattles, buttonRemain, buttonUsing}) {
    button->sceneObject->Hide();
  }
  // Its handle has another type than those in the braced list, which must all share one, so it is
  // hidden separately.
  buttonRemainAndSetCountButton->sceneObject->Hide();
  inventoryLockLabelWithImage->sceneObject->Hide();
}

void InventoryButtonMain::SetButtonInteractable(bool isInteractable) {
  if (currentButton) currentButton->SetInteractable(isInteractable);
}

void InventoryButtonMain::HideAll() {
  buttonLabel->Hide();
  timerLabel->sceneObject->Hide();
}

void InventoryButtonMain::ShowTimer(int32_t remainTimeSec) {
  remainTime = remainTimeSec;
  startTimerTime = DateTime::Now();
  RefreshTimeLabel();
  timerLabel->sceneObject->Show();
  sceneObject->Show();
}

double InventoryButtonMain::GetCurrentRemainTime() const {
  // Taken from the clock rather than counted down per frame: 90 seconds started 30 seconds ago
  // give 60, and after 100 seconds the result stays at 0.
  return std::max(0.0, remainTime - (DateTime::Now() - startTimerTime).TotalSeconds());
}

void InventoryButtonMain::RefreshTimeLabel() {
  timerLabel->SetText(ui::TimeSpanToStringFormater::GetLocalizedTimeStringCut(GetCurrentRemainTime()));
}

void InventoryButtonMain::OnUpdate() {
  constexpr float kRefreshSeconds = 0.2f;
  currentTimerDelay -= Time::Delta();
  if (currentTimerDelay >= 0) return;
  currentTimerDelay = kRefreshSeconds;
  if (timerLabel->sceneObject->IsActiveSelf()) RefreshTimeLabel();
}

}  // namespace tarvil::inventory
