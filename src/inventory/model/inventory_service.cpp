/*
 * Keeps the player's sets, the smart lists and the catalogue as the server last gave them. Once
 * enabled, the service waits for lobby connections, each of which can start a pass of three
 * requests, and for account updates, the first usable one of which fills the sets.
 * `RefreshInventory` replaces the sets later, on request. `InventoryUtils` answers its questions
 * from the state of other services.
 */
#include "inventory/model/inventory_service.h"

#include <algorithm>

#include "core/game_state/account_waiter.h"
#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "core/server_data/preload_server_constants_service.h"
#include "core/services/service_templates.h"
#include "core/services/services.h"
#include "engine/base/text/text.h"
#include "network/stats/stats_names.h"

namespace tarvil::inventory {
namespace {

constexpr int32_t kNewPlayerRankIndex = 1;

// Reads the first item only, as a sample for its kind. Entries without their component record are
// skipped, so there can be fewer names than entries.
List<String> ComponentNames(const auto& catalogue) {
  if (catalogue.empty()) return nullptr;
  return catalogue.First()
      ->components.Where([](const auto& entry) { return static_cast<bool>(entry->component); })
      .Select([](const auto& entry) { return entry->component->name; });
}

}  // namespace

TARVIL_REFLECT(InventoryService, Component) {}

InventoryService& Inventory() { return *Services::Get<InventoryService>(); }

Handle<InventoryService> InventoryService::Create() {
  return ServiceTemplates::CreateServiceByTypeDontDestroy<InventoryService>();
}

void InventoryService::OnCreate() {
  updater = MakeRef<UserDataUpdater>(*this, Callback<>(this, [this] { OnUpdateInventory.Invoke(this); }));
}

void InventoryService::OnEnable() {
  const AccountWaiter::Action refresh(this, &InventoryService::OnConnectToServer);
  AccountWaiter::AddWaiterEveryTime(ServerType::LobbyServer, refresh);
  // The same action that was added is removed again when `OnDisable` clears the subscriptions.
  subscriptions.OnClear([refresh] { AccountWaiter::RemoveWaiter(refresh); });

  subscriptions +=
      UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &InventoryService::OnAccountInfoUpdate);
  // The account may have arrived before the subscription; without this call the sets would stay
  // absent until the next update.
  OnAccountInfoUpdate(GameInfo::Get().AccountInfo);
}

void InventoryService::OnConnectToServer() {
  // A reconnection during a pass starts no second one; all three tasks must have ended first.
  if (std::ranges::any_of(refreshPass, &Task<>::IsRunning)) return;
  // The three tasks run side by side. A catalogue that has loaded is not fetched again, so a later
  // pass renews only the smart lists.
  refreshPass = {PreloadServerConstants(), RefreshArmorSmartLists(), RefreshRifleSmartLists()};
}

void InventoryService::OnAccountInfoUpdate(const Ref<AccountInfo>& account) {
  // Only the first account that has an inventory is taken. Later updates leave the sets alone, so
  // they do not undo what `RefreshInventory` brought.
  if (IsValidData || !account || !account->inventory) return;
  IsValidData = true;
  TakeSets(account->inventory);
}

// Replaces both sets together: one that the inventory lacks becomes absent here. References taken
// earlier still point to the old records.
void InventoryService::TakeSets(const Ref<UserInventoryData>& inventory) {
  ActiveInventoryRifles = inventory->rifleSet;
  ActiveInventoryArmors = inventory->armorSet;
}

List<String> InventoryService::GetUpdatesRifles() const { return ComponentNames(ServerConstants->RifleItemDataArray); }

List<String> InventoryService::GetUpdatesArmor() const { return ComponentNames(ServerConstants->ArmorItemDataArray); }

Task<> InventoryService::RefreshInventory(Callback<> OnComplete) {
  const auto reply = co_await Network().SendWithBlockingAsync(ClientApi::inventoryApi::get, {});
  // A reply without data is treated like an error. `OnComplete` is not told which case it was.
  if (!reply.HasError() && reply.data) TakeSets(reply.data);
  OnComplete();
}

Task<> InventoryService::RefreshRifleSmartLists() {
  // The old list stays in place until the reply is there.
  RifleSmartList =
      (co_await Network().SendWithBlockingAsync(ClientApi::inventoryApi::inventory_rifle_smart_list, {})).data;
}

Task<> InventoryService::RefreshArmorSmartLists() {
  ArmorSmartList =
      (co_await Network().SendWithBlockingAsync(ClientApi::inventoryApi::inventory_armor_smart_list, {})).data;
}

// Ignores case, unlike the lookup of items by name. An entry with a count of 0 does not count as
// held, and without the constants service the answer for a named insignia is false.
bool InventoryUtils::CheckIsContainsInsignia(const String& insigniaName) {
  if (insigniaName.empty()) return true;
  const auto constants = Services::Get<PreloadServerConstantsService>();
  return constants && constants->InsigniaInfos.Any([&](const Ref<InsigniaInfo>& held) {
    return held->count > 0 && EqualsIgnoreCase(held->id, insigniaName);
  });
}

// Gives 1 when the account, its stats or the rank entry is absent.
int32_t InventoryUtils::PlayerRankIndex() {
  const Ref<AccountInfo> account = GameInfo::Get().AccountInfo;
  if (!account || !account->stats) return kNewPlayerRankIndex;
  return account->stats->GetInt(StatsNames::iRankindex).value_or(kNewPlayerRankIndex);
}

}  // namespace tarvil::inventory
