/*
 * Implements the widgets that the action button is built from. A click on the engine's Button
 * reaches InventoryButtonBuy::OnPress, which calls OnPressButton with the widget itself, so one
 * handler can serve several buttons. InventoryBuyLabel has two modes: Show, SetVerb and
 * UpdateTextPrice together build a price, while ShowOnlyText turns the same label into plain text.
 */
#include "inventory/screens/panel/inventory_buttons.h"

#include "engine/base/text/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InventoryButtonBuy, Component) { TARVIL_FIELDS(labelButton); }
TARVIL_REFLECT(InventoryButtonRemainAndSetCount, InventoryButtonBuy) { TARVIL_FIELDS(localize, labelCountSet); }
TARVIL_REFLECT(InventoryBuyLabel, Component) {
  TARVIL_FIELDS(labels, labelBuy, labelPrice, moneyIcon, cristalIcon, labelColorCanBuy, labelColorCantBuy);
}
TARVIL_REFLECT(InventoryLevelCount, Component) { TARVIL_FIELDS(text); }

void InventoryButtonBuy::OnCreate() {
  const auto button = GetComponent<Button>();
  if (!button) return;
  // Drops whatever was subscribed before, so one click leads to one OnPress.
  button->onClick.Clear();
  button->onClick.Subscribe(this, &InventoryButtonBuy::OnPress);
}

void InventoryButtonBuy::ShowButtonByText(const String& text) {
  sceneObject->Show();
  if (labelButton) labelButton->SetText(text);
}

void InventoryButtonBuy::SetInteractable(bool isInteractable) {
  if (const auto button = GetComponent<Button>()) button->SetInteractable(isInteractable);
}

void InventoryButtonRemainAndSetCount::ShowText(int32_t remainUses, int32_t countSets, bool isInstall) {
  // With isInstall, 0 uses left and 3 sets in stock, it offers "set"; with 5 uses left it shows 5
  // and the word for battles. With neither uses nor sets it shows 0 battles, as there is nothing
  // to install.
  const bool offersInstall = !isInstall || (countSets > 0 && remainUses <= 0);
  ShowButtonByText(offersInstall ? localize->Localize("set")
                                 : Format("{0} {1}", remainUses, localize->Localize("battles")));
  labelCountSet->SetText(Format("{0}", countSets));
}

void InventoryBuyLabel::Show(bool isCanBuy, bool isCrystals) {
  ShowIn(isCanBuy ? labelColorCanBuy : labelColorCantBuy);
  SwitchIcon(isCrystals);
}

void InventoryBuyLabel::SetVerb(const String& text) {
  labelBuy->SetText(text);
  // ShowOnlyText hides this label, so a price shown later has to bring it back.
  labelBuy->sceneObject->Show();
}

void InventoryBuyLabel::ShowOnlyText(const String& text) {
  // The plain text is written into labelPrice, so the colour is reset in case the last price was
  // too high for the player.
  ShowIn(labelColorCanBuy);
  labelBuy->sceneObject->Hide();
  moneyIcon->Hide();
  cristalIcon->Hide();
  labelPrice->sceneObject->Show();
  labelPrice->SetText(text);
}

void InventoryBuyLabel::SwitchIcon(bool isCrystals) {
  moneyIcon->SetActive(!isCrystals);
  cristalIcon->SetActive(isCrystals);
}

void InventoryBuyLabel::ShowIn(Color color) {
  for (const Handle<Graphic>& label : labels) label->SetColor(color);
  sceneObject->Show();
}

void InventoryLevelCount::SetLevel(int32_t level) {
  sceneObject->Show();
  text->SetText(Format("{0}", level));
}

}  // namespace tarvil::inventory
