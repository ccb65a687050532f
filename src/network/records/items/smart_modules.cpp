#include "network/records/items/smart_modules.h"

namespace tarvil::inline network {
namespace {

auto FindLevel(const auto& entries, int32_t level) {
  return entries.Find([level](const auto& entry) { return entry && entry->level == level; });
}

}  // namespace

TARVIL_ENUM(SmartType, zoom, auto_warm_mode, auto_use_bonus, auto_shoot, custom_ui, show_zones, target_pointer,
            auto_aiming)
TARVIL_RECORD(SmartIdData, Record, id, name)
TARVIL_RECORD(UserArmorSmartSetup, Record, zoom, autoWarmMode, autoUseOneShot, autoUseMedkit, autoUseHint)
TARVIL_RECORD(UserRifleSmartSetup, Record, autoShoot, uiButtonWarmMode, uiButtonHint, uiButtonOneShot, uiButtonMedkit,
              uiHealth, uiButtonMenu, uiButtonShot, showZones, targetPointer, autoAiming)
TARVIL_RECORD(ArmorIdData, Record, id, name)
TARVIL_RECORD(ArmorSmartLevelData, Record, id, level, priceCrystals, smart)
TARVIL_RECORD(ArmorSmartModel, Record, smartList, smartSupportList, smartLevelList)
TARVIL_RECORD(UserArmorIdData, Record, id)
TARVIL_RECORD(UserArmorSmartLevelData, Record, id, itemArmor, level)
TARVIL_RECORD(UserArmorSmartSetupData, Record, id, itemArmor, setup)
TARVIL_RECORD(UserArmorSmartList, Record, setupList, levelList)
TARVIL_RECORD(ArmorSmartData, Record, smartList, setup)
TARVIL_RECORD(ArmorSmartSetupRequest, Record, itemName, setup)
TARVIL_RECORD(RifleIdData, Record, id, name)
TARVIL_RECORD(RifleSmartLevelData, Record, id, level, priceCrystals, smart)
TARVIL_RECORD(RifleSmartModel, Record, smartList, smartSupportList, smartLevelList)
TARVIL_RECORD(UserRifleIdData, Record, id)
TARVIL_RECORD(UserRifleSmartLevelData, Record, id, itemRifle, level)
TARVIL_RECORD(UserRifleSmartSetupData, Record, id, itemRifle, setup)
TARVIL_RECORD(UserRifleSmartList, Record, setupList, levelList)
TARVIL_RECORD(RifleSmartData, Record, smartList, setup)
TARVIL_RECORD(RifleSmartSetupRequest, Record, itemName, setup)

Ref<ArmorSmartLevelData> ArmorSmartModel::GetSmartByLevel(int32_t level) const {
  return FindLevel(smartLevelList, level);
}

Ref<RifleSmartLevelData> RifleSmartModel::GetSmartByLevel(int32_t level) const {
  return FindLevel(smartLevelList, level);
}

}  // namespace tarvil::inline network
