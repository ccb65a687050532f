/*
 * Adds up the upgrade steps of items, finds the best value of each stat, and counts installed
 * steps, with one template for each task that serves both kinds. `Maxima` builds on
 * `FullyUpgraded`, while `CountLevels` goes from an owned item back to its steps in the catalogue.
 * The public overloads choose the kind and, for the maxima, the fields to compare. Nothing is kept
 * between calls.
 */
#include "inventory/model/inventory_max_values_calculator.h"

#include <algorithm>

#include "inventory/model/item_kinds.h"

namespace tarvil::inventory {
namespace {

// Each step holds an increase, not a total: damage 40 with steps of 5 and 3 gives 48. Without any
// such step the result is the catalogue's own record, so callers must not write to it.
template <class Kind>
Ref<typename Kind::Stats> FullyUpgraded(const Ref<typename Kind::Item>& item) {
  Ref<typename Kind::Stats> stats = Kind::StatsOf(item);
  if (!stats) return nullptr;
  for (const auto& component : item->components) {
    for (const auto& step : component->upgrades) {
      if (step->value) stats = *stats + *step->value;
    }
  }
  return stats;
}

// Takes each stat on its own, so the result may match no single item: damage and accuracy of 50
// and 20, and of 30 and 60, give 50 and 60. Stats not named in `fields` keep their defaults.
template <class Kind>
Ref<typename Kind::Stats> Maxima(const List<Ref<typename Kind::Item>>& catalogue, auto... fields) {
  typename Kind::Stats best;
  for (const auto& item : catalogue) {
    if (const auto stats = FullyUpgraded<Kind>(item)) ((best.*fields = std::max(best.*fields, *stats.*fields)), ...);
  }
  return best;
}

// An installed upgrade stands for all the steps up to its level. With level 2 installed, where
// step 1 raises damage and step 2 raises damage and accuracy, damage counts 2 and accuracy 1; a
// step 3 is left out.
template <class Kind>
Ref<typename Kind::Levels> CountLevels(const List<Ref<typename Kind::Item>>& catalogue,
                                       const Ref<typename Kind::Owned>& owned) {
  typename Kind::Levels levels;
  const auto item = FindItem<Kind>(catalogue, NameOf<Kind>(owned));
  // This also covers an absent `owned`, whose name is empty and finds nothing, so `owned` is read
  // only below this line.
  if (!item) return levels;

  for (const auto& installed : owned->components) {
    if (!installed->component || !installed->upgrade) continue;
    const auto offered = FindComponent(item->components, installed->component->name);
    if (!offered) continue;
    for (const auto& step : offered->upgrades) {
      if (step->value && step->level <= installed->upgrade->level) levels = levels + *step->value;
    }
  }
  return levels;
}

}  // namespace

Ref<RifleData> InventoryMaxValuesCalculator::CalculateValuesWithComponents(const Ref<RifleItemData>& item) {
  return FullyUpgraded<RifleKind>(item);
}

Ref<ArmorData> InventoryMaxValuesCalculator::CalculateValuesWithComponents(const Ref<ArmorItemData>& item) {
  return FullyUpgraded<ArmorKind>(item);
}

Ref<RifleData> InventoryMaxValuesCalculator::CalculateMaxValue(const List<Ref<RifleItemData>>& catalogue) {
  return Maxima<RifleKind>(catalogue, &RifleData::zoom, &RifleData::damage, &RifleData::accuracy, &RifleData::ammo,
                           &RifleData::rateOfFire);
}

Ref<ArmorData> InventoryMaxValuesCalculator::CalculateMaxValue(const List<Ref<ArmorItemData>>& catalogue) {
  return Maxima<ArmorKind>(catalogue, &ArmorData::health, &ArmorData::battery, &ArmorData::camo, &ArmorData::scan,
                           &ArmorData::search);
}

Ref<RifleComponentLevel> InventoryMaxValuesCalculator::CalculateComponentLevel(
    const List<Ref<RifleItemData>>& catalogue, const Ref<UserRifleData>& owned) {
  return CountLevels<RifleKind>(catalogue, owned);
}

Ref<ArmorComponentLevel> InventoryMaxValuesCalculator::CalculateComponentLevel(
    const List<Ref<ArmorItemData>>& catalogue, const Ref<UserArmorData>& owned) {
  return CountLevels<ArmorKind>(catalogue, owned);
}

}  // namespace tarvil::inventory
