/*
 * Fills in the texts about an item and pairs each look of the action button with what its press
 * does. A state with an action calls Offer, which clears the price label and countdown and binds
 * onPressEvent to a method of this class, and then asks buttonMain for the look. A press comes
 * back through that method to Tell, which calls the listener, if one is set.
 */
#include "inventory/screens/panel/inventory_tab_ui.h"

#include "core/localization/mod_text_from_int_format.h"
#include "engine/base/text/text.h"
#include "inventory/model/equipment.h"

namespace tarvil::inventory {
namespace {

String Caption(std::string_view key) { return ToUpper(Localization::GetInventory(key)); }

}  // namespace

TARVIL_REFLECT(InventoryTabUi, Component) {
  TARVIL_FIELDS(lockLabelWithImage, buttonMain, textDescription, nameLabel, levelLabel, smartPanel, thingNameLocalized,
                thingKoeffLocalized);
  TARVIL_METHODS(OnPressButtonBuy, OnPressButtonEquip, OnPressNextButton, OnPressPreviousButton, OnSwitchToUpdate,
                 OnSwitchToSkin, OnSwitchToAdditions, OnPressButtonClaimUpdate, OnPressButtonBuyoutUpdate,
                 OnPressTabSwitch);
}

// Reached when a view gets a press that it does not override; with no listener set, Tell drops the
// press and nothing is thrown.
void InventoryTabUi::IListener::NotImplemented() { throw std::logic_error("The open view has no such action."); }

void InventoryTabUi::HideAll() {
  HideTextDescription();
  buttonMain->sceneObject->Hide();
  nameLabel->sceneObject->Hide();
  levelLabel->Hide();
}

void InventoryTabUi::HideAllControlsButtons(bool andSmartPanel) {
  lockLabelWithImage->sceneObject->Hide();
  buttonMain->sceneObject->Hide();
  if (andSmartPanel) smartPanel->HidePanel();
}

void InventoryTabUi::SetName(const String& text) {
  nameLabel->SetText(text);
  nameLabel->sceneObject->Show();
}

String InventoryTabUi::GetNameByInventoryLocalization(const String& text) {
  return text.empty() ? String("") : Localization::GetInventory(text);
}

void InventoryTabUi::SetModNameByInventoryLocalization(const String& itemName) {
  int32_t level = 0;
  String secondLine;
  if (const auto armor = Inventory().GetArmorOutputData(itemName)) {
    // Component and smart levels add up: 3 and 2 give 5, and without a smart level the sum is 3.
    level = armor->GetComponentsLevel() + Equipment<ArmorKind>::SmartLevel(armor).value_or(0);
  } else {
    const auto owned = Inventory().GetRifleOutputData(itemName);
    if (owned) level = owned->GetAllComponentsLevel() + Equipment<RifleKind>::SmartLevel(owned).value_or(0);
    // A rifle that the player does not own still shows its factor, taken from the general stats,
    // with level 0. If no stats are found either, the format gets an empty value.
    const Ref<RifleData> rifle = owned ? owned->rifle : Equipment<RifleKind>::Stats(itemName);
    secondLine = Format(thingKoeffLocalized.ToString(), rifle ? std::optional(rifle->rpKoeff) : std::nullopt);
  }
  const String name = ModTextFromIntFormat::GetModTextFromInt(thingNameLocalized->Localize(itemName), level);
  SetName(ToUpper(name) + "\n" + secondLine.str());
}

void InventoryTabUi::ShowOffer(const AbstractItemData& item) {
  // The insignia is checked before the rank, so an item that lacks both asks for the insignia.
  // With item level 5, a player at rank index 4 sees the lock and one at 5 sees the price.
  if (!InventoryUtils::CheckIsContainsInsignia(item.insigniaName)) return ShowYouNeedInsignia(item.insigniaName);
  if (InventoryUtils::PlayerRankIndex() < item.level) return ShowYouNeedLevel(item.level);
  ShowPriceAndButtonBuy(item, false);
}

void InventoryTabUi::ShowEquipButton() { OfferText(Caption("equip"), &InventoryTabUi::OnPressButtonEquip); }

void InventoryTabUi::ShowPriceAndButtonBuy(int32_t price, bool isCrystals, bool showNumberIsZero) {
  Offer(&InventoryTabUi::OnPressButtonBuy);
  buttonMain->ShowPrice(price, isCrystals, showNumberIsZero);
}

void InventoryTabUi::ShowWaitDeliveryUpdate(int32_t remainTimeSec, int32_t price, bool isCrystals,
                                            bool showNumberIsZero) {
  // Offer hides the countdown, so it has to come before ShowTimer.
  Offer(&InventoryTabUi::OnPressButtonBuyoutUpdate);
  buttonMain->ShowTimer(remainTimeSec);
  buttonMain->ShowDelivery(price, isCrystals, showNumberIsZero);
}

void InventoryTabUi::ShowRemainAndSetCountButton(int32_t remainUses, int32_t countSets, bool isInstall) {
  Offer(&InventoryTabUi::OnPressRemainAndSetCount);
  buttonMain->ShowRemainAndSetCountButton(remainUses, countSets, isInstall);
}

void InventoryTabUi::ShowButtonUsing() {
  // The button can still be pressed in this state and reports a buy, so a view that shows it must
  // handle OnPressButtonBuy.
  Offer(&InventoryTabUi::OnPressButtonBuy);
  buttonMain->ShowUsing();
}

void InventoryTabUi::ShowCountUsingText(int32_t level) {
  buttonMain->onPressEvent = nullptr;
  buttonMain->ShowTextLabel(Format("{0} БОЁВ", level));
}

void InventoryTabUi::ShowClaimUpdateButton() {
  OfferText(Caption("take_update"), &InventoryTabUi::OnPressButtonClaimUpdate);
}

void InventoryTabUi::ShowIsMaxButton() {
  OfferText(Caption("max_level_update"), &InventoryTabUi::OnPressButtonEquip);
  // This must follow OfferText, because connecting a button makes it interactable again.
  buttonMain->SetButtonInteractable(false);
}

void InventoryTabUi::Offer(Press press) {
  buttonMain->HideAll();
  buttonMain->onPressEvent = {this, press};
}

void InventoryTabUi::OfferText(const String& text, Press press) {
  Offer(press);
  buttonMain->ShowTextLabel(text);
}

void InventoryTabUi::OnPressButtonClaimUpdate() {
  // Hidden before the listener is told, so that a new state shown in its answer is not hidden
  // again.
  buttonMain->sceneObject->Hide();
  Tell(&IListener::OnPressButtonClaimUpdate);
}

void InventoryTabUi::OnPressButtonBuyoutUpdate() {
  buttonMain->sceneObject->Hide();
  Tell(&IListener::OnPressButtonBuyoutUpdate);
}

// Index 0 is the update, 1 the skin and 2 the additions; other values do nothing.
void InventoryTabUi::OnPressTabSwitch(int32_t index) {
  if (index == 0) OnSwitchToUpdate();
  if (index == 1) OnSwitchToSkin();
  if (index == 2) OnSwitchToAdditions();
}

void InventoryTabUi::Tell(void (IListener::*press)()) {
  if (listener) (*listener.*press)();
}

}  // namespace tarvil::inventory
