#pragma once

#include "network/connection/abstract_connection.h"
#include "ui/windows/modal_window.h"

namespace tarvil::app {

/// Connects to the authorization server, and keeps trying, behind a window, until it answers.
class AuthorizationServerReConnector : public Component {
 public:
  /// While the lobby is connected, `onConnected` runs at once.
  void StartConnectToAuthorizationServer(Callback<> onConnected);

  Handle<ui::ModalWindow> disconnectWindow;

 private:
  void OnCreate() override;
  void Connect();
  void OnConnect(const Ref<AbstractConnection>& connection);
  void OnDisconnect(const Ref<AbstractConnection>& connection);
  void HideWindow();

  Callback<> OnConnectToServer;
  Ref<AbstractConnection> latest;
};

}  // namespace tarvil::app
