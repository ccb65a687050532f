/*
 * Combines two signals into one observable flag. The lobby's connect and disconnect events keep
 * inLobbyServer current, and a full account record with a uuid raises the flag while that is true.
 * A lobby disconnect lowers both; events of other servers are just logged.
 */
#include "core/game_state/lobby_authorization_service.h"

#include "core/game_state/update_events_from_server.h"
#include "core/services/services.h"
#include "engine/base/core/log.h"
#include "engine/reflect/enums.h"
#include "network/protocol/account_api.h"

namespace tarvil::inline core {

LobbyAuthorizationService& LobbyAuthorizationService::Get() {
  return Services::GetOrCreate<LobbyAuthorizationService>();
}

LobbyAuthorizationService::LobbyAuthorizationService() {
  // The relay subscribes first, so the account record is stored by the time the flag goes up.
  UpdateEventsFromServer& relay = UpdateEventsFromServer::Get();
  Network().AddEventListener(ClientEvents::account::account_info,
                             Handler<&LobbyAuthorizationService::OnAccountEvent>(this));
  relay.OnDisconnectToServer.Subscribe(this, &LobbyAuthorizationService::OnDisconnect);
  relay.OnConnectToServer.Subscribe(this, &LobbyAuthorizationService::OnConnect);
  // The lobby may have connected before this service was created, and then no event comes to say
  // so.
  inLobbyServer = Network().IsConnectToServer(ServerType::LobbyServer);
}

void LobbyAuthorizationService::OnConnect(const ConnectingInfo& info) {
  Log::Info("LobbyAuthorizationService.OnConnect({})", EnumName(info.TypeServer));
  // Connecting does not authorize yet: that waits for the account record.
  if (info.TypeServer == ServerType::LobbyServer) inLobbyServer = true;
}

void LobbyAuthorizationService::OnDisconnect(const ConnectingInfo& info) {
  Log::Info("LobbyAuthorizationService.OnDisconnect({})", EnumName(info.TypeServer));
  if (info.TypeServer != ServerType::LobbyServer) return;
  authorizedProp.Set(false);
  inLobbyServer = false;
}

void LobbyAuthorizationService::OnAccountEvent(const Ref<AccountInfo>& account) {
  Log::Info("LobbyAuthorizationService.OnAccountEvent");
  // A record that comes without a uuid, or while the lobby is not connected, changes nothing and
  // is not kept for later.
  if (!account->yourUUID.IsNull() && inLobbyServer) authorizedProp.Set(true);
}

}  // namespace tarvil::inline core
