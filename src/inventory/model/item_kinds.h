/*
 * Lets one template serve rifles and armour by mapping a `Kind` to its record types, requests and
 * field accessors at compile time. Both descriptions have the same member names, which shared
 * templates rely on: a member added to one needs its counterpart in the other. `OfKind` chooses
 * between paired values kept elsewhere, such as the two sets of the service. The name and find
 * helpers then work on the records of either kind and turn missing parts into an empty name or an
 * absent result.
 */
#pragma once

#include <concepts>

#include "network/protocol/inventory_api.h"

// Rifles and armour follow the same rules over records of their own. Code that serves both takes one of these two
// descriptions as its parameter `Kind`.

namespace tarvil::inventory {

// Used only as a type, since all its members are static. The accessors do not check for null, so
// the caller must pass a record that is present.
struct RifleKind {
  using Stats = RifleData;
  using Item = RifleItemData;
  using Camo = RifleCamoData;
  using Addon = RifleAddonData;
  using Levels = RifleComponentLevel;
  using Step = RifleComponentUpgradeData;
  using SmartModel = RifleSmartModel;
  using Owned = UserRifleData;
  using Set = UserInventoryRifleData;
  using Delivery = UserRifleComponentDeliveryData;
  using SmartList = UserRifleSmartList;
  using SmartSetup = UserRifleSmartSetup;

  // Goes into event names through `EventName`, so another value here would rename the events of
  // this kind. It differs from the "rifle" used in the requests.
  static constexpr const char* kAnalyticsName = "gun";
  static constexpr const char* kDefaultCamouflage = "original";

  // `auto` keeps the type of each method, and with it the request and reply records, which can
  // differ between the kinds.
  static constexpr auto kBuy = ClientApi::inventoryApi::rifle_buy;
  static constexpr auto kSetActive = ClientApi::inventoryApi::rifle_set_active;
  static constexpr auto kComponentBuy = ClientApi::inventoryApi::rifle_component_buy;
  static constexpr auto kComponentBuyout = ClientApi::inventoryApi::rifle_component_buyout;
  static constexpr auto kComponentInstall = ClientApi::inventoryApi::rifle_component_install;
  static constexpr auto kSmartBuy = ClientApi::inventoryApi::inventory_rifle_smart_buy;
  static constexpr auto kAddonBuy = ClientApi::inventoryApi::rifle_addon_buy;
  static constexpr auto kAddonInstall = ClientApi::inventoryApi::rifle_addon_install;
  static constexpr auto kCamoBuy = ClientApi::inventoryApi::rifle_camo_buy;
  static constexpr auto kCamoInstall = ClientApi::inventoryApi::rifle_camo_install;

  // Fits catalogue items and owned ones alike, as both keep their stats under the same field. The
  // reference points into the item and lasts no longer than that record.
  static const Ref<Stats>& StatsOf(const auto& item) { return item->rifle; }
  // Not a copy: a change made through this reference changes the set itself.
  static List<Ref<Owned>>& ItemsOf(const Ref<Set>& set) { return set->rifleList; }
  static const String& ActiveNameOf(const Ref<Set>& set) { return set->activeRifleName; }
  static int32_t OwnerIdOf(const auto& installed) { return installed->userRifleId; }
  static const String& ItemNameOf(const Ref<Delivery>& delivery) { return delivery->rifleName; }
  // Serves the level entries and the setup entries of a smart list, which both name their owner in
  // this field.
  static const auto& OwnerOf(const auto& smartEntry) { return smartEntry->itemRifle; }
};

// Shared code tells the kinds apart with `kIsRifle`, which is false here. A third kind would also
// be false there and get the armour value from `OfKind`.
struct ArmorKind {
  using Stats = ArmorData;
  using Item = ArmorItemData;
  using Camo = ArmorCamoData;
  using Addon = ArmorAddonData;
  using Levels = ArmorComponentLevel;
  using Step = ArmorComponentUpgradeData;
  using SmartModel = ArmorSmartModel;
  using Owned = UserArmorData;
  using Set = UserInventoryArmorData;
  using Delivery = UserArmorComponentDeliveryData;
  using SmartList = UserArmorSmartList;
  using SmartSetup = UserArmorSmartSetup;

  static constexpr const char* kAnalyticsName = "armor";
  // Differs from the rifle default, so shared code has to take the name from its `Kind`.
  static constexpr const char* kDefaultCamouflage = "green";

  static constexpr auto kBuy = ClientApi::inventoryApi::armor_buy;
  static constexpr auto kSetActive = ClientApi::inventoryApi::armor_set_active;
  static constexpr auto kComponentBuy = ClientApi::inventoryApi::armor_component_buy;
  static constexpr auto kComponentBuyout = ClientApi::inventoryApi::armor_component_buyout;
  static constexpr auto kComponentInstall = ClientApi::inventoryApi::armor_component_install;
  static constexpr auto kSmartBuy = ClientApi::inventoryApi::inventory_armor_smart_buy;
  static constexpr auto kAddonBuy = ClientApi::inventoryApi::armor_addon_buy;
  static constexpr auto kAddonInstall = ClientApi::inventoryApi::armor_addon_install;
  static constexpr auto kCamoBuy = ClientApi::inventoryApi::armor_camo_buy;
  static constexpr auto kCamoInstall = ClientApi::inventoryApi::armor_camo_install;

  static const Ref<Stats>& StatsOf(const auto& item) { return item->armor; }
  static List<Ref<Owned>>& ItemsOf(const Ref<Set>& set) { return set->armorList; }
  static const String& ActiveNameOf(const Ref<Set>& set) { return set->activeArmorName; }
  static int32_t OwnerIdOf(const auto& installed) { return installed->userArmorId; }
  static const String& ItemNameOf(const Ref<Delivery>& delivery) { return delivery->armorName; }
  static const auto& OwnerOf(const auto& smartEntry) { return smartEntry->itemArmor; }
};

// Compares the exact types, so a `const` or derived `RifleKind` would not count as a rifle.
template <class Kind>
constexpr bool kIsRifle = std::same_as<Kind, RifleKind>;

/// The one of two values that belongs to the kind. They may differ in type.
template <class Kind>
auto OfKind(const auto& forRifles, const auto& forArmor) {
  // `if constexpr` discards the other branch, so the return type follows from the one that is
  // kept. With a plain `if`, two values of different types would not compile. The result is
  // returned by value, so assigning to it leaves the source as it was.
  if constexpr (kIsRifle<Kind>) {
    return forRifles;
  } else {
    return forArmor;
  }
}

// The server may leave out any nested record, so these names can be absent.

template <class Kind>
String NameOf(const auto& item) {
  // An absent item and an item without its stats both give an empty name.
  return item && Kind::StatsOf(item) ? Kind::StatsOf(item)->name : String();
}

// Checks each link of the chain in turn: the item, its installed entry and the record in that
// entry. An empty result therefore does not tell which one was absent.
String CamouflageNameOf(const auto& owned) {
  return owned && owned->installedCamo && owned->installedCamo->camo ? owned->installedCamo->camo->name : String();
}

// Follows the same chain as `CamouflageNameOf`, so an empty name can mean that nothing is
// installed or that the record was left out.
String AddonNameOf(const auto& owned) {
  return owned && owned->installedAddon && owned->installedAddon->addon ? owned->installedAddon->addon->name : String();
}

/// The first owned or catalogue item of exactly that name.
template <class Kind, class T>
Ref<T> FindItem(const List<Ref<T>>& items, const String& name) {
  // Without this guard an empty name would match the first item that lacks its stats, because
  // `NameOf` gives such an item an empty name too.
  if (name.empty()) return nullptr;
  return items.Find([&](const Ref<T>& item) { return NameOf<Kind>(item) == name; });
}

/// The first owned or catalogue component of that name.
template <class T>
Ref<T> FindComponent(const List<Ref<T>>& components, const String& name) {
  // Catalogue and owned entries both keep their record in `component`, so this serves both. The
  // record may be absent, but the entries themselves must not be null.
  return components.Find([&](const Ref<T>& entry) { return entry->component && entry->component->name == name; });
}

}  // namespace tarvil::inventory
