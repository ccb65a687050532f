#pragma once

#include "engine/reflect/reflect.h"
#include "network/tables/crud_data.h"

namespace tarvil::inline network {

enum class SmartType {
  zoom,
  auto_warm_mode,
  auto_use_bonus,
  auto_shoot,
  custom_ui,
  show_zones,
  target_pointer,
  auto_aiming
};

/// `name` is the name of a `SmartType`.
struct SmartIdData : Record {
  int32_t id = 0;
  String name;
};

struct UserArmorSmartSetup : Record {
  int32_t zoom = 0;
  bool autoWarmMode = false;
  bool autoUseOneShot = false;
  bool autoUseMedkit = false;
  bool autoUseHint = false;
};

struct UserRifleSmartSetup : Record {
  bool autoShoot = false;
  bool uiButtonWarmMode = false;
  bool uiButtonHint = false;
  bool uiButtonOneShot = false;
  bool uiButtonMedkit = false;
  bool uiHealth = false;
  bool uiButtonMenu = false;
  bool uiButtonShot = false;
  bool showZones = false;
  bool targetPointer = false;
  bool autoAiming = false;
};

struct ArmorIdData : Record {
  int32_t id = 0;
  String name;
};

struct ArmorSmartLevelData : Record {
  int32_t id = 0;
  int32_t level = 0;
  int32_t priceCrystals = 0;
  Ref<SmartIdData> smart;
};

struct ArmorSmartModel : Record {
  Ref<ArmorSmartLevelData> GetSmartByLevel(int32_t level) const;

  List<Ref<SmartIdData>> smartList;
  List<Ref<ArmorIdData>> smartSupportList;
  List<Ref<ArmorSmartLevelData>> smartLevelList;
};

struct UserArmorIdData : Record {
  int32_t id = 0;
};

struct UserArmorSmartLevelData : Record {
  int32_t id = 0;
  Ref<UserArmorIdData> itemArmor;
  int32_t level = 0;
};

struct UserArmorSmartSetupData : Record {
  int32_t id = 0;
  Ref<UserArmorIdData> itemArmor;
  Ref<UserArmorSmartSetup> setup;
};

struct UserArmorSmartList : Record {
  List<Ref<UserArmorSmartSetupData>> setupList;
  List<Ref<UserArmorSmartLevelData>> levelList;
};

struct ArmorSmartData : Record {
  List<Ref<SmartIdData>> smartList;
  Ref<UserArmorSmartSetup> setup;
};

struct ArmorSmartSetupRequest : Record {
  String itemName;
  Ref<UserArmorSmartSetup> setup;
};

using CrudDataUserArmorSmartSetupData = CrudData<UserArmorSmartSetupData, UserArmorSmartSetupData, int32_t>;
using CrudDataUserArmorSmartLevelData = CrudData<UserArmorSmartLevelData, UserArmorSmartLevelData, int32_t>;

struct RifleIdData : Record {
  int32_t id = 0;
  String name;
};

struct RifleSmartLevelData : Record {
  int32_t id = 0;
  int32_t level = 0;
  int32_t priceCrystals = 0;
  Ref<SmartIdData> smart;
};

struct RifleSmartModel : Record {
  Ref<RifleSmartLevelData> GetSmartByLevel(int32_t level) const;

  List<Ref<SmartIdData>> smartList;
  List<Ref<RifleIdData>> smartSupportList;
  List<Ref<RifleSmartLevelData>> smartLevelList;
};

struct UserRifleIdData : Record {
  int32_t id = 0;
};

struct UserRifleSmartLevelData : Record {
  int32_t id = 0;
  Ref<UserRifleIdData> itemRifle;
  int32_t level = 0;
};

struct UserRifleSmartSetupData : Record {
  int32_t id = 0;
  Ref<UserRifleIdData> itemRifle;
  Ref<UserRifleSmartSetup> setup;
};

struct UserRifleSmartList : Record {
  List<Ref<UserRifleSmartSetupData>> setupList;
  List<Ref<UserRifleSmartLevelData>> levelList;
};

struct RifleSmartData : Record {
  List<Ref<SmartIdData>> smartList;
  Ref<UserRifleSmartSetup> setup;
};

struct RifleSmartSetupRequest : Record {
  String itemName;
  Ref<UserRifleSmartSetup> setup;
};

using CrudDataUserRifleSmartSetupData = CrudData<UserRifleSmartSetupData, UserRifleSmartSetupData, int32_t>;
using CrudDataUserRifleSmartLevelData = CrudData<UserRifleSmartLevelData, UserRifleSmartLevelData, int32_t>;
using SmartSetupParam = ArmorSmartSetupRequest;

}  // namespace tarvil::inline network
