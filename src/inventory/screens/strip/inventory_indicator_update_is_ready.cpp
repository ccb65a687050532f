/*
 * Shows a badge while an arrived upgrade concerns the entry's name. Each update looks through the
 * deliveries of both rifles and armour, since the entry's name does not say which kind it is, and
 * runs on enabling, on start and on either subscribed event.
 */
#include "inventory/screens/strip/inventory_indicator_update_is_ready.h"

#include "core/game_state/update_events_from_server.h"
#include "inventory/model/equipment.h"

namespace tarvil::inventory {
namespace {

template <class Kind>
bool HasArrivedUpgrade(const String& name) {
  return Equipment<Kind>::Deliveries().Any([&](const auto& delivery) {
    // Above 0 the delivery is still on its way.
    if (delivery->GetDeliverViaClient() > 0) return false;
    const String& item = Kind::ItemNameOf(delivery);
    // A component counts only for the equipped item, as its name alone does not tell which item it
    // belongs to.
    return item == name || (delivery->componentName == name && item == Equipment<Kind>::ActiveName());
  });
}

}  // namespace

TARVIL_REFLECT(InventoryIndicatorUpdateIsReady, Component) {
  TARVIL_FIELDS(infinityPanelItem, content);
  TARVIL_METHODS(UpdateIndicator);
}

void InventoryIndicatorUpdateIsReady::OnEnable() {
  constexpr auto kUpdate = &InventoryIndicatorUpdateIsReady::UpdateIndicator;
  subscriptions += UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, kUpdate);
  subscriptions += Inventory().OnUpdateInventory.Subscribe(this, kUpdate);
  // Catches up on events missed while disabled.
  UpdateIndicator();
}

void InventoryIndicatorUpdateIsReady::UpdateIndicator() {
  content->SetActive(infinityPanelItem &&
                     (CheckRifle(infinityPanelItem->itemInfo) || CheckArmor(infinityPanelItem->itemInfo)));
}

bool InventoryIndicatorUpdateIsReady::CheckRifle(const String& name) { return HasArrivedUpgrade<RifleKind>(name); }

bool InventoryIndicatorUpdateIsReady::CheckArmor(const String& name) { return HasArrivedUpgrade<ArmorKind>(name); }

}  // namespace tarvil::inventory
