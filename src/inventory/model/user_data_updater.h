/*
 * Keeps a set of event subscriptions from construction until they are cleared, and writes what
 * arrives into the inventory service it was given.
 */
#pragma once

#include "engine/base/core/event.h"
#include "inventory/model/item_kinds.h"

namespace tarvil::inventory {

class InventoryService;

/// Applies the lobby's table pushes to the player's sets between two full refreshes.
class UserDataUpdater : public Tracked {
 public:
  UserDataUpdater(InventoryService& service, Callback<> onDelivery);

  // The constructor has already called this, so call it again only after `DisconnectEvents`, or
  // each handler is subscribed twice.
  void ConnectEvents();
  void DisconnectEvents() { subscriptions.Clear(); }

 private:
  void OnCrudUserRifle(const Ref<CrudDataUserRifle>& push);
  void OnCrudUserArmor(const Ref<CrudDataUserArmor>& push);
  void OnAddonRifleInstalled(const Ref<CrudDataUserRifleAddonInstalled>& push);
  void OnAddonArmorInstalled(const Ref<CrudDataUserArmorAddonInstalled>& push);
  void OnCamoRifleInstalled(const Ref<CrudDataUserRifleCamoInstalled>& push);
  void OnCamoArmorInstalled(const Ref<CrudDataUserArmorCamoInstalled>& push);
  void OnRifleComponentDelivery(const Ref<CrudDataUserRifleComponentDelivery>& push);
  void OnArmorComponentDelivery(const Ref<CrudDataUserArmorComponentDelivery>& push);

  // Held by reference, so the service must outlive the subscriptions.
  InventoryService& service;
  Callback<> onDelivery;
  Subscriptions subscriptions;
};

}  // namespace tarvil::inventory
