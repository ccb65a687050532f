/*
 * Answers, for a kind chosen at compile time, what the catalogue offers and what the player holds.
 * It keeps no state: each call reads the registered `InventoryService` anew, so a result reflects
 * what the service holds at that moment, and a call throws while none is registered. Catalogue
 * lookups go through `ServerConstants`, stock and ownership through the player's set, and smart
 * levels through the list that `RefreshSmartList` fetches.
 */
#pragma once

#include "engine/base/text/format.h"
#include "inventory/model/inventory_service.h"

namespace tarvil::inventory {

/// The player's items and the catalogue, as far as they concern one kind. What is missing is absent, or 0.
template <class Kind>
class Equipment {
 public:
  // The catalogue.
  static auto Items() { return OfKind<Kind>(Catalogue().RifleItemDataArray, Catalogue().ArmorItemDataArray); }
  // Computed after all the lists have been fetched, so items can be there before their maxima are.
  static auto MaxValues() { return OfKind<Kind>(Catalogue().MaxValuesRifleData, Catalogue().MaxValuesArmorData); }
  static auto SmartModel() { return OfKind<Kind>(Catalogue().RifleSmartModelData, Catalogue().ArmorSmartModelData); }
  static Ref<typename Kind::Item> Item(const String& name) { return FindItem<Kind>(Items(), name); }
  static Ref<typename Kind::Stats> Stats(const String& name) {
    // `FindItem` matches by the name inside the stats record, so an item that it finds has its
    // stats.
    const auto item = Item(name);
    return item ? Kind::StatsOf(item) : nullptr;
  }
  static Ref<typename Kind::Camo> Camouflage(const String& name) {
    return Named(OfKind<Kind>(Catalogue().RifleCamoDataArray, Catalogue().ArmorCamDataArray), name);
  }
  static Ref<typename Kind::Addon> Addon(const String& name) {
    return Named(OfKind<Kind>(Catalogue().RifleAddonDataArray, Catalogue().ArmorAddonDataArray), name);
  }
  // Goes by the `level` of a step, not by its position. With steps of levels 1, 2 and 3, level 2
  // gives the second step and level 4 gives nothing.
  static Ref<typename Kind::Step> Step(const String& itemName, const String& componentName, int32_t level) {
    const auto item = Item(itemName);
    const auto component = item ? FindComponent(item->components, componentName) : nullptr;
    return component ? component->upgrades.Find([&](const auto& step) { return step->level == level; }) : nullptr;
  }
  // Also false until the smart model of this kind has been loaded.
  static bool TakesSmartModules(const String& name) {
    return kIsRifle<Kind> ? Catalogue().IsSmartRifle(name) : Catalogue().IsSmartArmor(name);
  }

  // What the player has.
  static Ref<typename Kind::Owned> Owned(const String& name) { return Inventory().OwnedItem<Kind>(name); }
  static Ref<typename Kind::Owned> Active() { return Inventory().ActiveItem<Kind>(); }
  static String ActiveName() { return Inventory().ActiveName<Kind>(); }
  static List<Ref<typename Kind::Delivery>> Deliveries() { return Set() ? Set()->deliveryList : nullptr; }
  static int32_t CamouflagesInStock(const String& name) {
    return Set() ? CountIn(Set()->camoList, name, [](const auto& entry) { return entry->camo; }) : 0;
  }
  static int32_t AddonsInStock(const String& name) {
    return Set() ? CountIn(Set()->addonList, name, [](const auto& entry) { return entry->addon; }) : 0;
  }

  // Smart modules.
  /// Absent until the first level is bought.
  static std::optional<int32_t> SmartLevel(const Ref<typename Kind::Owned>& item) {
    // A list that has not arrived and an item without an entry look the same to the caller: both
    // give no level.
    const auto entry = SmartList() ? EntryOf(SmartList()->levelList, item) : nullptr;
    return entry ? std::optional(entry->level) : std::nullopt;
  }
  static Ref<typename Kind::SmartSetup> SmartSetup(const Ref<typename Kind::Owned>& item) {
    const auto entry = SmartList() ? EntryOf(SmartList()->setupList, item) : nullptr;
    return entry ? entry->setup : nullptr;
  }
  // Fetches only the list of this kind; the other keeps its contents.
  static Task<> RefreshSmartList() {
    return kIsRifle<Kind> ? Inventory().RefreshRifleSmartLists() : Inventory().RefreshArmorSmartLists();
  }

 private:
  static const PreloadInventoryConstants& Catalogue() { return *Inventory().ServerConstants; }
  static auto Set() { return Inventory().SetOf<Kind>(); }
  static auto SmartList() { return OfKind<Kind>(Inventory().RifleSmartList, Inventory().ArmorSmartList); }

  static auto Named(const auto& records, const String& name) {
    return records.Find([&](const auto& record) { return record->name == name; });
  }
  // The first entry of that name decides, and counts are not added up: entries of 2 and 3 for one
  // name give 2. `recordOf` picks the nested record, which may be absent and is therefore tested
  // before its name is read.
  static int32_t CountIn(const auto& stock, const String& name, auto recordOf) {
    const auto entry = stock.Find([&](const auto& held) { return recordOf(held) && recordOf(held)->name == name; });
    return entry ? entry->count : 0;
  }
  // Compares ids and not references, because the smart lists and the sets come in separate
  // replies, where one item can be two objects. An absent `item` matches nothing, so the result of
  // `Active` can be passed on unchecked.
  static auto EntryOf(const auto& entries, const Ref<typename Kind::Owned>& item) {
    return entries.Find(
        [&](const auto& entry) { return item && Kind::OwnerOf(entry) && Kind::OwnerOf(entry)->id == item->id; });
  }
};

/// The name of an analytics event, from a pattern in which "{0}" stands for the kind.
template <class Kind>
String EventName(std::string_view pattern) {
  // For example, "{0}_buy" becomes "gun_buy" for rifles and "armor_buy" for armour.
  return FormatInvariant(pattern, Kind::kAnalyticsName);
}

}  // namespace tarvil::inventory
