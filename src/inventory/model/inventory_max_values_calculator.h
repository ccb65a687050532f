#pragma once

#include "network/records/items/inventory.h"

namespace tarvil::inventory {

/// The numbers behind the stat bars. A sum holds only the five stats; without anything to add, the result is the
/// item's own record.
class InventoryMaxValuesCalculator {
 public:
  // With the upgrades that the player has installed.
  static Ref<RifleData> CalculateValuesWithComponents(const Ref<UserRifleData>& owned) {
    return owned->CalculateValuesWithComponents();
  }
  static Ref<ArmorData> CalculateValuesWithComponents(const Ref<UserArmorData>& owned) {
    return owned->CalculateValuesWithComponents();
  }

  // With every upgrade there is.
  static Ref<RifleData> CalculateValuesWithComponents(const Ref<RifleItemData>& item);
  static Ref<ArmorData> CalculateValuesWithComponents(const Ref<ArmorItemData>& item);

  // The best of each stat among the fully upgraded items, and at least 0.
  static Ref<RifleData> CalculateMaxValue(const List<Ref<RifleItemData>>& catalogue);
  static Ref<ArmorData> CalculateMaxValue(const List<Ref<ArmorItemData>>& catalogue);

  // For each stat, how many of the installed upgrade steps raise it.
  static Ref<RifleComponentLevel> CalculateComponentLevel(const List<Ref<RifleItemData>>& catalogue,
                                                          const Ref<UserRifleData>& owned);
  static Ref<ArmorComponentLevel> CalculateComponentLevel(const List<Ref<ArmorItemData>>& catalogue,
                                                          const Ref<UserArmorData>& owned);
};

}  // namespace tarvil::inventory
