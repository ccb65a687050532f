/*
 * Lets a component handle servers that are connected already and those that connect later in the
 * same way, through InitIfConnect.
 */
#include "core/game_state/init_after_connect_server.h"

#include "core/game_state/update_events_from_server.h"
#include "network/client/network_client.h"
#include "network/client/network_controller.h"

namespace tarvil::inline core {

TARVIL_REFLECT(InitAfterConnectServer, Component) {}
TARVIL_REFLECT(InventoryUserService, Component) {}

// An override in a subclass must call this one, or it gets neither the events nor the first round
// of InitIfConnect.
void InitAfterConnectServer::OnCreate() {
  UpdateEventsFromServer& relay = UpdateEventsFromServer::Get();
  relay.OnConnectToServer.Subscribe(this, &InitAfterConnectServer::OnConnectToServer);
  relay.OnDisconnectToServer.Subscribe(this, &InitAfterConnectServer::OnDisconnectToServer);
  // Connections opened before the subscriptions above raise no event here, so they are asked for.
  for (const ServerType type : {ServerType::LobbyServer, ServerType::Authorization, ServerType::GameServer}) {
    if (const auto client = Network().GetClientByServerType(type)) InitIfConnect(client->GetConnectingInfo());
  }
  AfterCreate();
}

}  // namespace tarvil::inline core
