#pragma once

#include "core/services/service.h"
#include "network/connection/abstract_connection.h"
#include "network/events/server_event.h"
#include "network/records/player/account.h"
#include "ui/windows/modal_question_window.h"
#include "ui/windows/modal_window.h"

namespace tarvil::ui {

/// Keeps the lobby connected: it tries again after every drop, for ever, and tells the player once that keeps failing.
class ReconnectService : public Component, public IService {
 public:
  /// Closes the lobby's connection, which is then opened again as after any drop.
  void ForceDisconnect();

  Handle<ModalWindow> disconnectWindow;
  /// For the notice that the account has signed in elsewhere.
  Handle<ModalQuestionWindow> errorNetworkWindow;
  /// The attempts that pass without the window.
  int32_t countAutoReconnect = 3;
  float timeWaitToReconnect = 2;
  /// A longer ping counts as a drop.
  int32_t reconnectAfterPingMillis = 3000;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnConnect(const Ref<AbstractConnection>& connection);
  void OnDisconnect(const Ref<AbstractConnection>& connection);
  void OnPing(int32_t milliseconds);
  void OnSessionDisconnect(const Ref<SessionDisconnectData>& notice);
  void ResumeSession();
  Task<> ReconnectLater();
  void Reconnect();

  int32_t currentCountReconnects = 0;
  Ref<ServerEvent> disconnectEvent;
  bool isSessionDisconnect = false;
  bool reconnectAfterPingExcess = false;
};

}  // namespace tarvil::ui
