/*
 * Turns server pushes about the player's items into changes on the sets that the inventory service
 * already holds. The constructor connects one handler to each event, and the handlers hand the
 * push, or its update part, to shared helpers with the rifle or armour kind filled in. The helpers
 * change the records in place, so a push that arrives while there is no set has no effect.
 * Delivery handlers also run the callback given to the constructor once the push has been applied.
 */
#include "inventory/model/user_data_updater.h"

#include "inventory/model/inventory_service.h"
#include "network/client/network_controller.h"
#include "network/records/class_utils.h"

namespace tarvil::inventory {
namespace {

template <class Kind>
void AddItem(const InventoryService& service, const auto& push) {
  const auto set = service.SetOf<Kind>();
  if (set && push->create) Kind::ItemsOf(set).Add(push->create);
}

/// Only the active item's addition and camouflage are used up, so only theirs are updated.
template <class Kind, class Installed>
void UpdateInstalled(const InventoryService& service, Ref<Installed> Kind::Owned::* slot, const auto& update) {
  const auto active = service.ActiveItem<Kind>();
  // The owner id keeps out updates for other items: with item 7 active, an update whose owner is 9
  // changes nothing.
  if (!update || !active || active->id != Kind::OwnerIdOf(update)) return;
  // The update is written into the record already there, so a field that is null in it keeps its
  // old value. With nothing installed there is no record to fill and the update is dropped.
  if (const Ref<Installed> installed = *active.*slot) ClassUtils::UpdateFieldsIfNotNull(installed, update);
}

template <class Kind>
void ApplyCamouflage(const InventoryService& service, const auto& push) {
  const auto set = service.SetOf<Kind>();
  if (set && push->create) {
    const int32_t ownerId = Kind::OwnerIdOf(push->create);
    // The whole set is searched, since a new camouflage can belong to an item that isn't the
    // active one.
    const auto owner = Kind::ItemsOf(set).Find([&](const auto& item) { return item->id == ownerId; });
    if (owner) owner->installedCamo = push->create;
  }
  // Comes after the creation, so that a push with both parts updates the camouflage it has just
  // put on the active item and not the one it replaced.
  UpdateInstalled<Kind>(service, &Kind::Owned::installedCamo, push->update);
}

/// False when there is no set to apply it to.
bool ApplyDelivery(const auto& set, const auto& push) {
  if (!set) return false;
  auto& deliveries = set->deliveryList;
  if (push->create) deliveries.Add(push->create);
  if (const auto update = push->update) {
    if (const auto delivery = deliveries.Find([&](const auto& entry) { return entry->id == update->id; })) {
      delivery->done = update->done;
      delivery->deliverVia = update->deliverVia;
      // The new seconds count from this push.
      delivery->now = DateTime::Now();
    }
  }
  // Deletion comes last, so an entry that the same push creates or updates is gone too if its id
  // is the one to delete.
  if (push->delete_) deliveries.RemoveAll([&](const auto& entry) { return entry->id == *push->delete_; });
  // True means that there was a set, not that an entry matched, so the caller is notified even for
  // an unknown id.
  return true;
}

}  // namespace

UserDataUpdater::UserDataUpdater(InventoryService& service, Callback<> onDelivery)
    : service(service), onDelivery(std::move(onDelivery)) {
  ConnectEvents();
}

void UserDataUpdater::ConnectEvents() {
  namespace events = ClientEvents::inventory;
  // The subscriptions collect in the member, so clearing it is all that `DisconnectEvents` has to
  // do.
  const auto listen = [this](auto event, auto handler) {
    subscriptions += Network().AddEventListener(event, {this, handler});
  };
  listen(events::crud_user_rifle_component_delivery, &UserDataUpdater::OnRifleComponentDelivery);
  listen(events::crud_user_armor_component_delivery, &UserDataUpdater::OnArmorComponentDelivery);
  listen(events::crud_user_armor_camo_installed, &UserDataUpdater::OnCamoArmorInstalled);
  listen(events::crud_user_rifle_camo_installed, &UserDataUpdater::OnCamoRifleInstalled);
  listen(events::crud_user_armor_addon_installed, &UserDataUpdater::OnAddonArmorInstalled);
  listen(events::crud_user_rifle_addon_installed, &UserDataUpdater::OnAddonRifleInstalled);
  listen(events::crud_user_armor, &UserDataUpdater::OnCrudUserArmor);
  listen(events::crud_user_rifle, &UserDataUpdater::OnCrudUserRifle);
}

void UserDataUpdater::OnCrudUserRifle(const Ref<CrudDataUserRifle>& push) { AddItem<RifleKind>(service, push); }

void UserDataUpdater::OnCrudUserArmor(const Ref<CrudDataUserArmor>& push) { AddItem<ArmorKind>(service, push); }

void UserDataUpdater::OnAddonRifleInstalled(const Ref<CrudDataUserRifleAddonInstalled>& push) {
  UpdateInstalled<RifleKind>(service, &UserRifleData::installedAddon, push->update);
}

void UserDataUpdater::OnAddonArmorInstalled(const Ref<CrudDataUserArmorAddonInstalled>& push) {
  UpdateInstalled<ArmorKind>(service, &UserArmorData::installedAddon, push->update);
}

void UserDataUpdater::OnCamoRifleInstalled(const Ref<CrudDataUserRifleCamoInstalled>& push) {
  ApplyCamouflage<RifleKind>(service, push);
}

void UserDataUpdater::OnCamoArmorInstalled(const Ref<CrudDataUserArmorCamoInstalled>& push) {
  ApplyCamouflage<ArmorKind>(service, push);
}

void UserDataUpdater::OnRifleComponentDelivery(const Ref<CrudDataUserRifleComponentDelivery>& push) {
  if (ApplyDelivery(service.ActiveInventoryRifles, push)) onDelivery();
}

void UserDataUpdater::OnArmorComponentDelivery(const Ref<CrudDataUserArmorComponentDelivery>& push) {
  if (ApplyDelivery(service.ActiveInventoryArmors, push)) onDelivery();
}

}  // namespace tarvil::inventory
