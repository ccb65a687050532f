#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/common.h"
#include "network/records/items/catalogue.h"
#include "network/tables/crud_data.h"

namespace tarvil::inline network {

struct UserArmorComponentData : Record {
  int32_t id = 0;
  Ref<ArmorComponentData> component;
  Ref<ArmorComponentUpgradeTotalData> upgrade;
};

struct UserArmorComponentUpdateData : Record {
  int32_t id = 0;
  Ref<ArmorComponentUpgradeTotalData> upgrade;
};

/// An upgrade step on its way to the player.
struct UserArmorComponentDeliveryData : Record {
  int32_t GetDeliverViaClient() const { return SecondsLeft(deliverVia, now); }

  int32_t id = 0;
  String armorName;
  String componentName;
  Ref<ArmorComponentUpgradeData> upgrade;
  int32_t deliverVia = 0;
  bool done = false;
  /// Not sent: the clock when the record was made.
  DateTime now = DateTime::Now();
};

struct UserArmorComponentDeliveryUpdateData : Record {
  int32_t id = 0;
  int32_t deliverVia = 0;
  bool done = false;
};

struct UserArmorAddonData : Record {
  int32_t id = 0;
  Ref<ArmorAddonData> addon;
  int32_t count = 0;
};

struct UserArmorAddonUpdateData : Record {
  int32_t id = 0;
  String addonName;
  int32_t count = 0;
};

struct UserArmorAddonInstalledData : Record {
  int32_t id = 0;
  Ref<ArmorAddonData> addon;
  int32_t userArmorId = 0;
  String armorName;
  int32_t remainCount = 0;
};

struct UserArmorAddonInstalledUpdateData : Record {
  int32_t id = 0;
  int32_t userArmorId = 0;
  String armorName;
  String addonName;
  Ref<ArmorAddonData> addon;
  int32_t remainCount = 0;
};

struct UserArmorCamoData : Record {
  int32_t id = 0;
  Ref<ArmorCamoData> camo;
  int32_t count = 0;
};

struct UserArmorCamoUpdateData : Record {
  int32_t id = 0;
  String camoName;
  int32_t count = 0;
};

struct UserArmorCamoInstalledData : Record {
  int32_t id = 0;
  Ref<ArmorCamoData> camo;
  int32_t userArmorId = 0;
  String armorName;
  int32_t remainCount = 0;
  bool consumable = false;
};

struct UserArmorCamoInstalledUpdateData : Record {
  int32_t id = 0;
  int32_t userArmorId = 0;
  String armorName;
  String camoName;
  Ref<ArmorCamoData> camo;
  int32_t remainCount = 0;
  std::optional<bool> consumable;
};

struct UserArmorData : Record {
  /// `armor` itself while no component adds anything; otherwise a record that holds only the summed stats.
  Ref<ArmorData> CalculateValuesWithComponents() const;
  int32_t GetComponentsLevel() const;

  int32_t id = 0;
  Ref<ArmorData> armor;
  List<Ref<UserArmorComponentData>> components;
  Ref<UserArmorAddonInstalledData> installedAddon;
  Ref<UserArmorCamoInstalledData> installedCamo;
};

struct UserInventoryArmorData : Record {
  List<Ref<UserArmorData>> armorList;
  String activeArmorName;
  List<Ref<UserArmorComponentDeliveryData>> deliveryList;
  List<Ref<UserArmorAddonData>> addonList;
  List<Ref<UserArmorCamoData>> camoList;
};

using CrudDataUserArmor = CrudData<UserArmorData, Unit, int32_t>;
using CrudDataUserArmorComponent = CrudData<UserArmorComponentData, UserArmorComponentUpdateData, int32_t>;
using CrudDataUserArmorComponentDelivery =
    CrudData<UserArmorComponentDeliveryData, UserArmorComponentDeliveryUpdateData, int32_t>;
using CrudDataUserArmorAddon = CrudData<UserArmorAddonData, UserArmorAddonUpdateData, int32_t>;
using CrudDataUserArmorAddonInstalled =
    CrudData<UserArmorAddonInstalledData, UserArmorAddonInstalledUpdateData, int32_t>;
using CrudDataUserArmorCamo = CrudData<UserArmorCamoData, UserArmorCamoUpdateData, int32_t>;
using CrudDataUserArmorCamoInstalled = CrudData<UserArmorCamoInstalledData, UserArmorCamoInstalledUpdateData, int32_t>;

struct UserRifleComponentData : Record {
  int32_t id = 0;
  Ref<RifleComponentData> component;
  Ref<RifleComponentUpgradeTotalData> upgrade;
};

struct UserRifleComponentUpdateData : Record {
  int32_t id = 0;
  Ref<RifleComponentUpgradeTotalData> upgrade;
};

/// An upgrade step on its way to the player.
struct UserRifleComponentDeliveryData : Record {
  int32_t GetDeliverViaClient() const { return SecondsLeft(deliverVia, now); }

  int32_t id = 0;
  String rifleName;
  String componentName;
  Ref<RifleComponentUpgradeData> upgrade;
  int32_t deliverVia = 0;
  bool done = false;
  /// Not sent: the clock when the record was made.
  DateTime now = DateTime::Now();
};

struct UserRifleComponentDeliveryUpdateData : Record {
  int32_t id = 0;
  int32_t deliverVia = 0;
  bool done = false;
};

struct UserRifleAddonData : Record {
  int32_t id = 0;
  Ref<RifleAddonData> addon;
  int32_t count = 0;
};

struct UserRifleAddonUpdateData : Record {
  int32_t id = 0;
  String addonName;
  int32_t count = 0;
};

struct UserRifleAddonInstalledData : Record {
  int32_t id = 0;
  Ref<RifleAddonData> addon;
  int32_t userRifleId = 0;
  String rifleName;
  int32_t remainCount = 0;
};

struct UserRifleAddonInstalledUpdateData : Record {
  int32_t id = 0;
  int32_t userRifleId = 0;
  String rifleName;
  String addonName;
  Ref<RifleAddonData> addon;
  int32_t remainCount = 0;
};

struct UserRifleCamoData : Record {
  int32_t id = 0;
  Ref<RifleCamoData> camo;
  int32_t count = 0;
};

struct UserRifleCamoUpdateData : Record {
  int32_t id = 0;
  String camoName;
  int32_t count = 0;
};

struct UserRifleCamoInstalledData : Record {
  int32_t id = 0;
  Ref<RifleCamoData> camo;
  int32_t userRifleId = 0;
  String rifleName;
  int32_t remainCount = 0;
  bool consumable = false;
};

struct UserRifleCamoInstalledUpdateData : Record {
  int32_t id = 0;
  int32_t userRifleId = 0;
  String rifleName;
  String camoName;
  Ref<RifleCamoData> camo;
  int32_t remainCount = 0;
  std::optional<bool> consumable;
};

struct UserRifleData : Record {
  /// `rifle` itself while no component adds anything; otherwise a record that holds only the summed stats.
  Ref<RifleData> CalculateValuesWithComponents() const;
  int32_t GetAllComponentsLevel() const;

  int32_t id = 0;
  Ref<RifleData> rifle;
  List<Ref<UserRifleComponentData>> components;
  Ref<UserRifleAddonInstalledData> installedAddon;
  Ref<UserRifleCamoInstalledData> installedCamo;
};

struct UserInventoryRifleData : Record {
  List<Ref<UserRifleData>> rifleList;
  String activeRifleName;
  List<Ref<UserRifleComponentDeliveryData>> deliveryList;
  List<Ref<UserRifleAddonData>> addonList;
  List<Ref<UserRifleCamoData>> camoList;
};

using CrudDataUserRifle = CrudData<UserRifleData, Unit, int32_t>;
using CrudDataUserRifleComponent = CrudData<UserRifleComponentData, UserRifleComponentUpdateData, int32_t>;
using CrudDataUserRifleComponentDelivery =
    CrudData<UserRifleComponentDeliveryData, UserRifleComponentDeliveryUpdateData, int32_t>;
using CrudDataUserRifleAddon = CrudData<UserRifleAddonData, UserRifleAddonUpdateData, int32_t>;
using CrudDataUserRifleAddonInstalled =
    CrudData<UserRifleAddonInstalledData, UserRifleAddonInstalledUpdateData, int32_t>;
using CrudDataUserRifleCamo = CrudData<UserRifleCamoData, UserRifleCamoUpdateData, int32_t>;
using CrudDataUserRifleCamoInstalled = CrudData<UserRifleCamoInstalledData, UserRifleCamoInstalledUpdateData, int32_t>;

struct UserInventoryData : Record {
  Ref<UserInventoryArmorData> armorSet;
  Ref<UserInventoryRifleData> rifleSet;
};

struct ComponentParam : Record {
  String itemName;
  String componentName;
};

struct CamoParam : Record {
  String itemName;
  String camoName;
};

struct AddonParam : Record {
  String itemName;
  String addonName;
};

}  // namespace tarvil::inline network
