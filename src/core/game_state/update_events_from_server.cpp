/*
 * Passes on the network's connection events as ConnectingInfo, and folds account messages into
 * GameInfo. A full record replaces the stored one, while a change is merged into it part by part.
 * Both paths update GameInfo first and raise OnAccountInfoUpdate last, so listeners find it
 * current.
 */
#include "core/game_state/update_events_from_server.h"

#include "core/game_state/game_info.h"
#include "core/services/services.h"
#include "network/protocol/account_api.h"

namespace tarvil::inline core {

namespace {

void ApplyActiveItems(const AccountInfoChanged& change, UserInventoryData& inventory) {
  // A null name means that the item has not changed. A set that the inventory lacks is skipped,
  // not created.
  if (!change.activeArmorName.IsNull() && inventory.armorSet) {
    inventory.armorSet->activeArmorName = change.activeArmorName;
  }
  if (!change.activeRifleName.IsNull() && inventory.rifleSet) {
    inventory.rifleSet->activeRifleName = change.activeRifleName;
  }
}

}  // namespace

UpdateEventsFromServer& UpdateEventsFromServer::Get() { return Services::GetOrCreate<UpdateEventsFromServer>(); }

UpdateEventsFromServer::UpdateEventsFromServer() {
  NetworkController::OnConnectEvent.Subscribe(this, &UpdateEventsFromServer::RelayConnect);
  NetworkController::OnDisconnectEvent.Subscribe(this, &UpdateEventsFromServer::RelayDisconnect);
  ConnectAccountEvents();
}

// Just these two subscriptions go into onDisable, so DisconnectAccountEvents stops account updates
// while connection events are still relayed.
void UpdateEventsFromServer::ConnectAccountEvents() {
  onDisable += Network().AddEventListener(ClientEvents::account::account_info,
                                          Handler<&UpdateEventsFromServer::OnAccountInfo>(this));
  onDisable += Network().AddEventListener(ClientEvents::account::account_info_change,
                                          Handler<&UpdateEventsFromServer::OnEventAccountInfoChanged>(this));
}

void UpdateEventsFromServer::RelayConnect(const Ref<AbstractConnection>& connection) {
  OnConnectToServer.Invoke(connection->GetConnectingInfo());
}

void UpdateEventsFromServer::RelayDisconnect(const Ref<AbstractConnection>& connection) {
  OnDisconnectToServer.Invoke(connection->GetConnectingInfo());
}

void UpdateEventsFromServer::OnAccountInfo(const Ref<AccountInfo>& account) {
  GameInfo::Get().AccountInfo = account;
  OnAccountInfoUpdate.Invoke(account);
}

void UpdateEventsFromServer::OnEventAccountInfoChanged(const Ref<AccountInfoChanged>& change) {
  // A reference to the stored handle, so that a record made on the next line lands in GameInfo.
  Ref<AccountInfo>& account = GameInfo::Get().AccountInfo;
  // A change may come before the full record. It then goes into a new one, so a non-null account
  // does not prove that the full record has arrived.
  if (!account) account = MakeRef<AccountInfo>();
  if (change->stats) account->stats->UpdateStates(change->stats);
  if (account->inventory) ApplyActiveItems(*change, *account->inventory);
  // Settings are replaced as a whole, unlike stats, which update the existing collection.
  if (change->settings) account->settings = change->settings;
  OnAccountInfoUpdate.Invoke(account);
}

}  // namespace tarvil::inline core
