/*
 * Dials the authorization server and runs the waiting callback once it answers, dialling again
 * after each drop until then. The stored callback is also the state: while it is set a connection
 * is awaited, and once OnConnect has emptied it a drop no longer matters.
 */
#include "app/sign_in/authorization_server_re_connector.h"

#include "core/game_state/network_values.h"
#include "network/client/network_client.h"
#include "network/client/network_controller.h"

namespace tarvil::app {

TARVIL_REFLECT(AuthorizationServerReConnector, Component) { TARVIL_FIELDS(disconnectWindow); }

void AuthorizationServerReConnector::StartConnectToAuthorizationServer(Callback<> onConnected) {
  HideWindow();
  if (Network().IsConnectToServer(ServerType::LobbyServer)) return onConnected();
  // A later call replaces a callback that is still waiting.
  OnConnectToServer = std::move(onConnected);
  Connect();
}

void AuthorizationServerReConnector::OnCreate() {
  NetworkController::OnConnectEvent.Subscribe(this, &AuthorizationServerReConnector::OnConnect);
  NetworkController::OnDisconnectEvent.Subscribe(this, &AuthorizationServerReConnector::OnDisconnect);
}

void AuthorizationServerReConnector::Connect() {
  latest = Network().ConnectToServer({NetworkValues::Get().workUrlWebSocket, ServerType::Authorization})->Connection();
}

void AuthorizationServerReConnector::OnConnect(const Ref<AbstractConnection>& connection) {
  // The event also reports other servers' connections, which must not release the callback.
  if (connection->GetServerType() != ServerType::Authorization) return;
  HideWindow();
  // The member is emptied before the callback runs, so a new start made from inside it is not
  // wiped afterwards.
  std::exchange(OnConnectToServer, nullptr)();
}

void AuthorizationServerReConnector::OnDisconnect(const Ref<AbstractConnection>& connection) {
  // A second sign-in replaces the first one's connection, and that close is no drop.
  if (connection != latest || !OnConnectToServer) return;
  // Repeated failures keep the one window open.
  if (!disconnectWindow->IsShow()) disconnectWindow->Show();
  Connect();
}

void AuthorizationServerReConnector::HideWindow() {
  if (disconnectWindow->IsShow()) disconnectWindow->Hide();
}

}  // namespace tarvil::app
