#include "network/records/items/inventory.h"

namespace tarvil::inline network {
namespace {

template <class Item>
Ref<Item> WithComponents(Ref<Item> item, const auto& components) {
  if (!item) return nullptr;
  for (const auto& component : components) {
    if (component && component->upgrade && component->upgrade->value) item = *item + *component->upgrade->value;
  }
  return item;
}

int32_t SumOfLevels(const auto& components) {
  int32_t sum = 0;
  for (const auto& component : components) {
    if (component && component->upgrade) sum += component->upgrade->level;
  }
  return sum;
}

}  // namespace

TARVIL_RECORD(UserArmorComponentData, Record, id, component, upgrade)
TARVIL_RECORD(UserArmorComponentUpdateData, Record, id, upgrade)
TARVIL_REFLECT(UserArmorComponentDeliveryData, Record) {
  TARVIL_FIELDS(id, armorName, componentName, upgrade, deliverVia, done);
  TARVIL_PROPERTIES(DeliverViaClient);
}
TARVIL_RECORD(UserArmorComponentDeliveryUpdateData, Record, id, deliverVia, done)
TARVIL_RECORD(UserArmorAddonData, Record, id, addon, count)
TARVIL_RECORD(UserArmorAddonUpdateData, Record, id, addonName, count)
TARVIL_RECORD(UserArmorAddonInstalledData, Record, id, addon, userArmorId, armorName, remainCount)
TARVIL_RECORD(UserArmorAddonInstalledUpdateData, Record, id, userArmorId, armorName, addonName, addon, remainCount)
TARVIL_RECORD(UserArmorCamoData, Record, id, camo, count)
TARVIL_RECORD(UserArmorCamoUpdateData, Record, id, camoName, count)
TARVIL_RECORD(UserArmorCamoInstalledData, Record, id, camo, userArmorId, armorName, remainCount, consumable)
TARVIL_RECORD(UserArmorCamoInstalledUpdateData, Record, id, userArmorId, armorName, camoName, camo, remainCount,
              consumable)
TARVIL_REFLECT(UserArmorData, Record) {
  TARVIL_FIELDS(id, armor, components, installedAddon, installedCamo);
  TARVIL_METHODS(CalculateValuesWithComponents, GetComponentsLevel);
}
TARVIL_RECORD(UserInventoryArmorData, Record, armorList, activeArmorName, deliveryList, addonList, camoList)
TARVIL_RECORD(UserRifleComponentData, Record, id, component, upgrade)
TARVIL_RECORD(UserRifleComponentUpdateData, Record, id, upgrade)
TARVIL_REFLECT(UserRifleComponentDeliveryData, Record) {
  TARVIL_FIELDS(id, rifleName, componentName, upgrade, deliverVia, done);
  TARVIL_PROPERTIES(DeliverViaClient);
}
TARVIL_RECORD(UserRifleComponentDeliveryUpdateData, Record, id, deliverVia, done)
TARVIL_RECORD(UserRifleAddonData, Record, id, addon, count)
TARVIL_RECORD(UserRifleAddonUpdateData, Record, id, addonName, count)
TARVIL_RECORD(UserRifleAddonInstalledData, Record, id, addon, userRifleId, rifleName, remainCount)
TARVIL_RECORD(UserRifleAddonInstalledUpdateData, Record, id, userRifleId, rifleName, addonName, addon, remainCount)
TARVIL_RECORD(UserRifleCamoData, Record, id, camo, count)
TARVIL_RECORD(UserRifleCamoUpdateData, Record, id, camoName, count)
TARVIL_RECORD(UserRifleCamoInstalledData, Record, id, camo, userRifleId, rifleName, remainCount, consumable)
TARVIL_RECORD(UserRifleCamoInstalledUpdateData, Record, id, userRifleId, rifleName, camoName, camo, remainCount,
              consumable)
TARVIL_REFLECT(UserRifleData, Record) {
  TARVIL_FIELDS(id, rifle, components, installedAddon, installedCamo);
  TARVIL_METHODS(CalculateValuesWithComponents, GetAllComponentsLevel);
}
TARVIL_RECORD(UserInventoryRifleData, Record, rifleList, activeRifleName, deliveryList, addonList, camoList)
TARVIL_RECORD(UserInventoryData, Record, armorSet, rifleSet)
TARVIL_RECORD(ComponentParam, Record, itemName, componentName)
TARVIL_RECORD(CamoParam, Record, itemName, camoName)
TARVIL_RECORD(AddonParam, Record, itemName, addonName)

Ref<ArmorData> UserArmorData::CalculateValuesWithComponents() const { return WithComponents(armor, components); }

int32_t UserArmorData::GetComponentsLevel() const { return SumOfLevels(components); }

Ref<RifleData> UserRifleData::CalculateValuesWithComponents() const { return WithComponents(rifle, components); }

int32_t UserRifleData::GetAllComponentsLevel() const { return SumOfLevels(components); }

}  // namespace tarvil::inline network
