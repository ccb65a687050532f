#pragma once

#include <array>

#include "core/services/service.h"
#include "engine/scene/component.h"
#include "inventory/model/preload_inventory_constants.h"
#include "inventory/model/user_data_updater.h"
#include "network/records/player/account.h"

namespace tarvil::inventory {

/// What the player owns and wears, and the catalogue that it comes from. Items go by their exact catalogue name.
class InventoryService : public Component, public IService {
 public:
  static Handle<InventoryService> Create();

  String ActiveRifleName() const { return ActiveName<RifleKind>(); }
  String ActiveArmorName() const { return ActiveName<ArmorKind>(); }
  Ref<UserRifleData> ActiveRifleData() const { return ActiveItem<RifleKind>(); }
  Ref<UserArmorData> ActiveArmorData() const { return ActiveItem<ArmorKind>(); }
  Ref<UserRifleData> GetRifleOutputData(const String& name) const { return OwnedItem<RifleKind>(name); }
  Ref<UserArmorData> GetArmorOutputData(const String& name) const { return OwnedItem<ArmorKind>(name); }
  bool IsOwnedItem(const String& name) const { return GetArmorOutputData(name) || GetRifleOutputData(name); }

  List<String> GetSortedAllRifleAddonsNames() const { return SortedNames(ServerConstants->RifleAddonDataArray); }
  List<String> GetSortedAllArmorAddonsNames() const { return SortedNames(ServerConstants->ArmorAddonDataArray); }
  // The names of the components, which all items of a kind share; absent for an empty catalogue.
  List<String> GetUpdatesRifles() const;
  List<String> GetUpdatesArmor() const;

  Task<> PreloadServerConstants() const { return ServerConstants->LoadModelsDataFromServer(); }
  /// After an error the sets stay as they were, and `OnComplete` runs all the same.
  Task<> RefreshInventory(Callback<> OnComplete = {});
  Task<> RefreshRifleSmartLists();
  Task<> RefreshArmorSmartLists();

  // The same for code that serves both kinds.
  template <class Kind>
  Ref<typename Kind::Set> SetOf() const {
    return OfKind<Kind>(ActiveInventoryRifles, ActiveInventoryArmors);
  }
  template <class Kind>
  String ActiveName() const {
    const auto set = SetOf<Kind>();
    return set ? Kind::ActiveNameOf(set) : String();
  }
  template <class Kind>
  Ref<typename Kind::Owned> OwnedItem(const String& name) const {
    const auto set = SetOf<Kind>();
    return set ? FindItem<Kind>(Kind::ItemsOf(set), name) : nullptr;
  }
  template <class Kind>
  Ref<typename Kind::Owned> ActiveItem() const {
    return OwnedItem<Kind>(ActiveName<Kind>());
  }

  // Absent until the account has arrived.
  Ref<UserInventoryRifleData> ActiveInventoryRifles;
  Ref<UserInventoryArmorData> ActiveInventoryArmors;
  // Absent also after an error; that reads as no module bought.
  Ref<UserRifleSmartList> RifleSmartList;
  Ref<UserArmorSmartList> ArmorSmartList;
  const Ref<PreloadInventoryConstants> ServerConstants = MakeRef<PreloadInventoryConstants>();
  bool IsValidData = false;
  /// After each push about a delivery.
  Event<Handle<InventoryService>> OnUpdateInventory;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnConnectToServer();
  void OnAccountInfoUpdate(const Ref<AccountInfo>& account);
  void TakeSets(const Ref<UserInventoryData>& inventory);

  Ref<UserDataUpdater> updater;
  std::array<Task<>, 3> refreshPass;
  Subscriptions subscriptions;
};

/// The registered service. Throws `NullError` while there is none.
InventoryService& Inventory();

class InventoryUtils {
 public:
  /// Whether the player holds the insignia that an item asks for; true when it asks for none.
  static bool CheckIsContainsInsignia(const String& insigniaName);
  static int32_t PlayerRankIndex();
};

}  // namespace tarvil::inventory
