#pragma once

#include "engine/reflect/reflect.h"

namespace tarvil::inline network {

/// How a stat's value is shown beside its slider. The values combine.
enum class FormatShow { Default = 1, RoundTo = 2, RoundToIntUp = 4, RoundToIntDown = 8, Inversion = 16 };

/// Marks a field that the inventory shows as a slider: `member->Find<InventorySliderAttribute>()`.
struct InventorySliderAttribute {
  FormatShow formatShow = FormatShow::Default;
  double multiplier = 1;
  int32_t decimal = 5;
};

/// Whatever has a price. Records are plain data, so this and the next are concepts, not base classes.
template <class T>
concept IPrice = requires(const T& item) {
  item.GetBuyingToGold();
  item.GetBuyingToCrystals();
};

template <class T>
concept IInsigniaInfo = requires(const T& item) { item.GetInsignia(); };

/// What every catalogue item has. Commands name an item by its `name`.
struct AbstractItemData : Record {
  String GetInsignia() const { return insigniaName; }
  std::optional<int32_t> GetBuyingToGold() const { return priceGold; }
  std::optional<int32_t> GetBuyingToCrystals() const { return priceCrystals; }

  int32_t id = 0;
  String name;
  int32_t level = 0;
  int32_t priceGold = 0;
  int32_t priceCrystals = 0;
  int32_t tier = 0;
  int32_t sortOrder = 0;
  bool enabled = false;
  bool consumable = false;
  String insigniaName;
};

struct ArmorData : AbstractItemData {
  int32_t health = 0;
  int32_t battery = 0;
  int32_t scan = 0;
  int32_t search = 0;
  int32_t camo = 0;
};

struct ArmorAddonData : AbstractItemData {
  int32_t battery = 0;
  int32_t head_armor = 0;
  int32_t search = 0;
  bool quickresp = false;
  bool oneshot = false;
  bool antibot = false;
  int32_t health = 0;
  int32_t camo = 0;
};

struct ArmorCamoData : AbstractItemData {
  int32_t health = 0;
  int32_t rep = 0;
  int32_t camo = 0;
  int32_t battery = 0;
  int32_t botInvis = 0;
  bool x2tasks = false;
  bool killchain = false;
  bool autoshoot = false;
  bool bestSpawn = false;
  int32_t head_armor = 0;
  bool quickresp = false;
  bool antibot = false;
};

struct RifleData : AbstractItemData {
  int32_t zoom = 0;
  int32_t damage = 0;
  int32_t accuracy = 0;
  int32_t ammo = 0;
  float rateOfFire = 0;
  int32_t startZoom = 0;
  float zoomSpeed = 0;
  int32_t rpKill = 0;
  int32_t rpHeadshot = 0;
  int32_t rpOneshot = 0;
  int32_t rpQuickkill = 0;
  float rpKoeff = 0;
};

struct RifleAddonData : AbstractItemData {
  int32_t ammo = 0;
  int32_t damageHead = 0;
  int32_t damageBody = 0;
  int32_t bonusExp = 0;
  int32_t bonusGold = 0;
  int32_t energy = 0;
  int32_t bonusRp = 0;
  bool bonusAutoheadshots = false;
};

struct RifleCamoData : AbstractItemData {
  int32_t bonusDamage = 0;
  int32_t bonusAccuracy = 0;
  int32_t bonusSpeed = 0;
  bool bonusAutoheadshots = false;
  int32_t bonusRp = 0;
};

struct CamoOutputData : Record {
  String GetInsignia() const { return insignia; }
  std::optional<int32_t> GetBuyingToGold() const { return priceGold; }
  std::optional<int32_t> GetBuyingToCrystals() const { return priceCrystals; }

  int32_t level = 0;
  String name;
  std::optional<int32_t> priceCrystals;
  std::optional<int32_t> priceGold;
  std::optional<int32_t> remainUses;
  String insignia;
  String insigniaType;
};

struct AbstractItemComponentData : Record {
  int32_t id = 0;
  String name;
};

struct ArmorComponentData : AbstractItemComponentData {};

struct RifleComponentData : AbstractItemComponentData {};

struct ComponentUpgradeProps : Record {
  int32_t priceGold = 0;
  int32_t buyoutCrystal = 0;
  int32_t deliveryDuration = 0;
};

/// What one upgrade step adds to an armour.
struct ArmorComponentValueData : Record {
  int32_t health = 0;
  int32_t batterySec = 0;
  int32_t searchMillis = 0;
  int32_t scanMillis = 0;
  int32_t camoMillis = 0;
};

struct ArmorComponentUpgradeData : Record {
  int32_t id = 0;
  int32_t level = 0;
  Ref<ArmorComponentValueData> value;
  Ref<ComponentUpgradeProps> buyProps;
};

/// What an owned component has reached.
struct ArmorComponentUpgradeTotalData : Record {
  int32_t level = 0;
  Ref<ArmorComponentValueData> value;
};

/// What one upgrade step adds to a rifle.
struct RifleComponentUpgradeValueData : Record {
  int32_t damage = 0;
  int32_t ammo = 0;
  int32_t accuracy = 0;
  float rateOfFire = 0;
  int32_t zoom = 0;
};

struct RifleComponentUpgradeData : Record {
  int32_t id = 0;
  int32_t level = 0;
  Ref<RifleComponentUpgradeValueData> value;
  Ref<ComponentUpgradeProps> buyProps;
};

struct RifleComponentUpgradeTotalData : Record {
  int32_t level = 0;
  Ref<RifleComponentUpgradeValueData> value;
};

struct ArmorComponentItemData : Record {
  int32_t id = 0;
  Ref<ArmorComponentData> component;
  List<Ref<ArmorComponentUpgradeData>> upgrades;
};

struct ArmorItemData : Record {
  Ref<ArmorData> armor;
  List<Ref<ArmorComponentItemData>> components;
};

struct ModelArmorCamoReply : Record {
  List<Ref<ArmorCamoData>> list;
};

struct ModelArmorAddonReply : Record {
  List<Ref<ArmorAddonData>> list;
};

struct RifleComponentItemData : Record {
  int32_t id = 0;
  Ref<RifleComponentData> component;
  List<Ref<RifleComponentUpgradeData>> upgrades;
};

struct RifleItemData : Record {
  Ref<RifleData> rifle;
  List<Ref<RifleComponentItemData>> components;
};

struct ModelRifleCamoReply : Record {
  List<Ref<RifleCamoData>> list;
};

struct ModelRifleAddonReply : Record {
  List<Ref<RifleAddonData>> list;
};

struct ModelArmorReply : Record {
  List<Ref<ArmorItemData>> list;
};

struct ModelRiflesReply : Record {
  List<Ref<RifleItemData>> list;
};

/// How many upgrade steps raise each stat.
struct ArmorComponentLevel : Record {
  int32_t health = 0;
  int32_t battery = 0;
  int32_t scan = 0;
  int32_t search = 0;
  int32_t camo = 0;
};

struct RifleComponentLevel : Record {
  int32_t damage = 0;
  int32_t ammo = 0;
  int32_t accuracy = 0;
  float rateOfFire = 0;
  int32_t zoom = 0;
};

ArmorComponentValueData operator+(const ArmorComponentValueData& a, const ArmorComponentValueData& b);
RifleComponentUpgradeValueData operator+(const RifleComponentUpgradeValueData& a,
                                         const RifleComponentUpgradeValueData& b);

// These give only the five summed stats: the name, the prices and all else are left at their defaults.
ArmorData operator+(const ArmorData& armor, const ArmorComponentValueData& step);
RifleData operator+(const RifleData& rifle, const RifleComponentUpgradeValueData& step);

// These count the step once for each stat that it raises.
ArmorComponentLevel operator+(const ArmorComponentLevel& levels, const ArmorComponentValueData& step);
RifleComponentLevel operator+(const RifleComponentLevel& levels, const RifleComponentUpgradeValueData& step);

}  // namespace tarvil::inline network
