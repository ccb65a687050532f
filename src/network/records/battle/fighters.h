/*
 * Holds what a battle knows of a fighter, as plain records that refer to one another.
 * `PlayerInfoData` is the root: it points to the statistics, the rifle and armor sets, the
 * combined state and the smart modules. The sets in turn point to catalogue records, so a set says
 * which items are worn while `PlayerState` holds the resulting numbers. A `Ref` can be null, so it
 * has to be checked before it is followed.
 */
#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/items/catalogue.h"
#include "network/records/items/smart_modules.h"
#include "network/stats/stats_collection.h"

namespace tarvil::inline network {

// One armor part joined with its upgrade. `RifleSetComponentData` has the same shape but other
// types, so the two cannot be mixed up.
struct ArmorSetComponentData : Record {
  int32_t id = 0;
  Ref<ArmorComponentData> component;
  Ref<ArmorComponentUpgradeData> upgrade;
};

/// A fighter's armor as a battle shows it.
struct ArmorSetData : Record {
  Ref<ArmorData> armor;
  List<Ref<ArmorSetComponentData>> components;
  Ref<ArmorAddonData> addon;
  Ref<ArmorCamoData> camo;
};

struct RifleSetComponentData : Record {
  int32_t id = 0;
  Ref<RifleComponentData> component;
  Ref<RifleComponentUpgradeData> upgrade;
};

/// A fighter's rifle as a battle shows it.
struct RifleSetData : Record {
  Ref<RifleData> rifle;
  List<Ref<RifleSetComponentData>> components;
  Ref<RifleAddonData> addon;
  Ref<RifleCamoData> camo;
};

/// A fighter's combat values, with everything that is worn counted in.
struct PlayerState : Record {
  int32_t battery = 0;
  int32_t scan = 0;
  int32_t search = 0;
  int32_t camo = 0;
  int32_t zoom = 0;
  int32_t startZoom = 0;
  float zoomSpeed = 0;
  int32_t damage = 0;
  int32_t accuracy = 0;
  int32_t ammo = 0;
  float rateOfFire = 0;
  int32_t recoil = 0;
  int32_t rpKill = 0;
  int32_t rpHeadshot = 0;
  int32_t rpOneshot = 0;
  int32_t rpQuickkill = 0;
  float rpKoeff = 0;
  int32_t headDamageAddon = 0;
  int32_t headProtectionAddon = 0;
  int32_t bodyDamageAddon = 0;
  bool resurrectSpeedUp = false;
  int32_t botInvis = 0;
  int32_t bonusGoldFactor = 0;
  bool killchain = false;
  bool autoheadshots = false;
  int32_t bonusRp = 0;
  bool antibot = false;
  bool oneshot = false;
  bool autoshoot = false;
};

/// `stats` are the account's, `statsGame` this battle's.
struct PlayerInfoData : Record {
  String id;
  Ref<StatsCollection> stats;
  Ref<StatsCollection> statsGame;
  Ref<RifleSetData> currentRifle;
  Ref<ArmorSetData> currentArmor;
  Ref<PlayerState> state;
  Ref<ArmorSmartData> armorSmart;
  Ref<RifleSmartData> rifleSmart;
  // Has three states: absent means that nothing was said, which is not the same as false.
  std::optional<bool> isBot;
  int32_t team = 0;
  String spawnPoint;
};

}  // namespace tarvil::inline network
