#pragma once

#include "engine/async/task.h"
#include "network/records/items/catalogue.h"
#include "network/records/items/smart_modules.h"

namespace tarvil::inventory {

/// The server's catalogue of rifles, armour and what goes with them. Await `LoadModelsDataFromServer` before reading.
class PreloadInventoryConstants : public Tracked {
 public:
  /// The one load, running or done; a new one only after a failure.
  Task<> LoadModelsDataFromServer();
  Task<> GetModelsFromServer();
  void CalculateMaxValues();

  // What is on offer, in the order in which it is shown.
  List<String> GetSortedEnabledRifleByTierNames() const;
  List<String> GetSortedEnabledArmorByTierNames() const;
  List<String> GetSortedEnabledRifleCamouflagesName() const;
  List<String> GetSortedEnabledArmorCamouflagesName() const;

  // Whether the item can carry smart modules.
  bool IsSmartRifle(const String& name) const;
  bool IsSmartArmor(const String& name) const;

  List<Ref<RifleItemData>> RifleItemDataArray;
  List<Ref<ArmorItemData>> ArmorItemDataArray;
  List<Ref<RifleCamoData>> RifleCamoDataArray;
  List<Ref<ArmorCamoData>> ArmorCamDataArray;
  List<Ref<RifleAddonData>> RifleAddonDataArray;
  List<Ref<ArmorAddonData>> ArmorAddonDataArray;
  // These two can be absent in a valid catalogue.
  Ref<RifleSmartModel> RifleSmartModelData;
  Ref<ArmorSmartModel> ArmorSmartModelData;
  // The full scale of the stat bars.
  Ref<RifleData> MaxValuesRifleData;
  Ref<ArmorData> MaxValuesArmorData;
  bool IsValid = false;

 private:
  Task<> loadTask;
};

/// The names of catalogue records by ascending `sortOrder`.
template <class T>
List<String> SortedNames(const List<Ref<T>>& records) {
  return records.SortedBy([](const Ref<T>& record) { return record->sortOrder; }).Select([](const Ref<T>& record) {
    return record->name;
  });
}

}  // namespace tarvil::inventory
