/*
 * Registers the catalogue items with reflection, and adds upgrade steps to them. A step added to
 * another step gives a total, added to an item it gives the raised values, and added to a level
 * record it counts which values were raised. The operators are overloaded on the left operand, so
 * a list of upgrades can be folded with the same `+` into any of the three. They return new
 * records and change neither operand.
 */
#include "network/records/items/catalogue.h"

namespace tarvil::inline network {
namespace {

// The names are plain strings, so the compiler does not check them against the type's members: a
// renamed member has to be changed here by hand. Callers list their fields before they mark them.
void MarkSliders(reflection::Builder& type, std::initializer_list<std::string_view> fields) {
  for (const std::string_view field : fields) type.Mark(field, InventorySliderAttribute{});
}

// Adds one step if it raises the value: with 2 steps so far, an increment of 15 gives 3, while 0
// or a negative one leaves 2. Both arguments share one template type, so a count has to have the
// same type as its increment.
template <class Number>
Number Counted(Number steps, Number increment) {
  return increment > 0 ? steps + 1 : steps;
}

}  // namespace

// Armors, rifles, addons and camos name this type as their base, so they list just their own
// members.
TARVIL_REFLECT(AbstractItemData, Record) {
  TARVIL_FIELDS(id, name, level, priceGold, priceCrystals, tier, sortOrder, enabled, consumable, insigniaName);
  TARVIL_PROPERTIES(Insignia, BuyingToGold, BuyingToCrystals);
}
TARVIL_REFLECT(ArmorData, AbstractItemData) {
  TARVIL_FIELDS(health, battery, scan, search, camo);
  MarkSliders(type, {"health", "battery", "scan", "search", "camo"});
}
TARVIL_RECORD(ArmorAddonData, AbstractItemData, battery, head_armor, search, quickresp, oneshot, antibot, health, camo)
TARVIL_RECORD(ArmorCamoData, AbstractItemData, health, rep, camo, battery, botInvis, x2tasks, killchain, autoshoot,
              bestSpawn, head_armor, quickresp, antibot)
TARVIL_REFLECT(RifleData, AbstractItemData) {
  TARVIL_FIELDS(zoom, damage, accuracy, ammo, rateOfFire, startZoom, zoomSpeed, rpKill, rpHeadshot, rpOneshot,
                rpQuickkill, rpKoeff);
  MarkSliders(type, {"zoom", "damage", "accuracy", "ammo", "rateOfFire"});
}
TARVIL_RECORD(RifleAddonData, AbstractItemData, ammo, damageHead, damageBody, bonusExp, bonusGold, energy, bonusRp,
              bonusAutoheadshots)
TARVIL_RECORD(RifleCamoData, AbstractItemData, bonusDamage, bonusAccuracy, bonusSpeed, bonusAutoheadshots, bonusRp)
TARVIL_REFLECT(CamoOutputData, Record) {
  // The base is `Record`, so nothing comes from `AbstractItemData`: the shared names and the two
  // buying properties are listed again.
  TARVIL_FIELDS(level, name, priceCrystals, priceGold, remainUses, insignia, insigniaType);
  TARVIL_PROPERTIES(BuyingToGold, BuyingToCrystals);
}
TARVIL_RECORD(AbstractItemComponentData, Record, id, name)
TARVIL_REFLECT(ArmorComponentData, AbstractItemComponentData) {}
// Adds no members to its base, but as a separate type it keeps rifle parts from being taken for
// armor parts.
TARVIL_REFLECT(RifleComponentData, AbstractItemComponentData) {}
TARVIL_RECORD(ComponentUpgradeProps, Record, priceGold, buyoutCrystal, deliveryDuration)
TARVIL_RECORD(ArmorComponentValueData, Record, health, batterySec, searchMillis, scanMillis, camoMillis)
TARVIL_RECORD(ArmorComponentUpgradeData, Record, id, level, value, buyProps)
TARVIL_RECORD(ArmorComponentUpgradeTotalData, Record, level, value)
TARVIL_RECORD(RifleComponentUpgradeValueData, Record, damage, ammo, accuracy, rateOfFire, zoom)
TARVIL_RECORD(RifleComponentUpgradeData, Record, id, level, value, buyProps)
TARVIL_RECORD(RifleComponentUpgradeTotalData, Record, level, value)
TARVIL_RECORD(ArmorComponentItemData, Record, id, component, upgrades)
TARVIL_RECORD(ArmorItemData, Record, armor, components)
TARVIL_RECORD(ModelArmorCamoReply, Record, list)
TARVIL_RECORD(ModelArmorAddonReply, Record, list)
TARVIL_RECORD(RifleComponentItemData, Record, id, component, upgrades)
TARVIL_RECORD(RifleItemData, Record, rifle, components)
TARVIL_RECORD(ModelRifleCamoReply, Record, list)
TARVIL_RECORD(ModelRifleAddonReply, Record, list)
TARVIL_RECORD(ModelArmorReply, Record, list)
TARVIL_RECORD(ModelRiflesReply, Record, list)
TARVIL_REFLECT(ArmorComponentLevel, Record) {
  TARVIL_FIELDS(health, battery, scan, search, camo);
  MarkSliders(type, {"health", "battery", "scan", "search", "camo"});
}
TARVIL_RECORD(RifleComponentLevel, Record, damage, ammo, accuracy, rateOfFire, zoom)

TARVIL_FLAGS(FormatShow, Default, RoundTo, RoundToIntUp, RoundToIntDown, Inversion)

ArmorComponentValueData operator+(const ArmorComponentValueData& a, const ArmorComponentValueData& b) {
  // A field left out of this list would get its default instead of the sum, so a new component
  // value has to be added here and in the armor operators below.
  return {.health = a.health + b.health,
          .batterySec = a.batterySec + b.batterySec,
          .searchMillis = a.searchMillis + b.searchMillis,
          .scanMillis = a.scanMillis + b.scanMillis,
          .camoMillis = a.camoMillis + b.camoMillis};
}

RifleComponentUpgradeValueData operator+(const RifleComponentUpgradeValueData& a,
                                         const RifleComponentUpgradeValueData& b) {
  return {.damage = a.damage + b.damage,
          .ammo = a.ammo + b.ammo,
          .accuracy = a.accuracy + b.accuracy,
          .rateOfFire = a.rateOfFire + b.rateOfFire,
          .zoom = a.zoom + b.zoom};
}

ArmorData operator+(const ArmorData& armor, const ArmorComponentValueData& step) {
  // Amounts are added without conversion: a `battery` of 60 with a `batterySec` of 5 gives 65, so
  // both sides have to use the same unit. The id, name and prices are not carried over, so the
  // result holds values to show and does not stand for the catalogue item.
  return {.health = armor.health + step.health,
          .battery = armor.battery + step.batterySec,
          .scan = armor.scan + step.scanMillis,
          .search = armor.search + step.searchMillis,
          .camo = armor.camo + step.camoMillis};
}

RifleData operator+(const RifleData& rifle, const RifleComponentUpgradeValueData& step) {
  // `startZoom`, `zoomSpeed` and the `rp` values are not taken from `rifle` either, so they have
  // to be read from the original record.
  return {.zoom = rifle.zoom + step.zoom,
          .damage = rifle.damage + step.damage,
          .accuracy = rifle.accuracy + step.accuracy,
          .ammo = rifle.ammo + step.ammo,
          .rateOfFire = rifle.rateOfFire + step.rateOfFire};
}

// A step of health 10, battery 0 and scan 200 on levels 1, 1 and 1 gives 2, 1 and 2: the size of a
// raise does not matter, just that there is one.
ArmorComponentLevel operator+(const ArmorComponentLevel& levels, const ArmorComponentValueData& step) {
  return {.health = Counted(levels.health, step.health),
          .battery = Counted(levels.battery, step.batterySec),
          .scan = Counted(levels.scan, step.scanMillis),
          .search = Counted(levels.search, step.searchMillis),
          .camo = Counted(levels.camo, step.camoMillis)};
}

RifleComponentLevel operator+(const RifleComponentLevel& levels, const RifleComponentUpgradeValueData& step) {
  // Starting from zero levels, three upgrades of which two raise `ammo` give an `ammo` level of 2,
  // whatever the amounts were.
  return {.damage = Counted(levels.damage, step.damage),
          .ammo = Counted(levels.ammo, step.ammo),
          .accuracy = Counted(levels.accuracy, step.accuracy),
          .rateOfFire = Counted(levels.rateOfFire, step.rateOfFire),
          .zoom = Counted(levels.zoom, step.zoom)};
}

}  // namespace tarvil::inline network
