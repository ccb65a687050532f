/*
 * Switches the smart panel between a buy button with its price in crystals and a button that leads
 * to the settings.
 */
#include "inventory/screens/panel/inventory_smart_panel.h"

#include "engine/base/text/format.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InventorySmartPanel, Component) {
  TARVIL_FIELDS(buttonBuySmart, buttonShowWindowSmartConfig, labelCountBuySmartCrystals);
  TARVIL_METHODS(PressButtonBuy, PressButtonShowSmartConfig, PressSmartInfo);
}
TARVIL_REFLECT(InventoryShowSmartButton, Component) {
  TARVIL_FIELDS(OnPressButton);
  TARVIL_METHODS(OnPress);
}

void InventorySmartPanel::SetPriceBuySmart(int32_t crystals) {
  labelCountBuySmartCrystals->SetText(Format("{0}", crystals));
  // Setting a price also brings up the panel with its buy button.
  ShowWithButton(true);
}

// One of the two buttons is active at a time.
void InventorySmartPanel::ShowWithButton(bool isBuy) {
  buttonBuySmart->SetActive(isBuy);
  buttonShowWindowSmartConfig->SetActive(!isBuy);
  ShowPanel();
}

}  // namespace tarvil::inventory
