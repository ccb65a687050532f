#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "network/connection/abstract_connection.h"
#include "network/records/battle/matchmaking.h"

namespace tarvil::shop_tools {

/// A network bench: connects to a development server and sends one command per control.
class Test : public Component {
 public:
  void CreateUser() const;
  void GetUserInfo() const;
  void Authorize() const;
  void GetBattleRequest() const;
  void OnEventBattleFound(const Ref<BattleRecordData>& battle) const;

  /// The development server's client endpoint.
  String serverAddress = "ws://api.localhost:8470/client";
  /// The device id that `Authorize` signs in with.
  String deviceUuid = "987654321";
  /// Each line that the bench logs.
  SignalString onLogMessage;

 private:
  void OnCreate() override;
  void OnDestroy() override { subscriptions.Clear(); }
  void OnStart() override;
  void OnConnect(const Ref<AbstractConnection>& connection) const;
  void OnDisconnect(const Ref<AbstractConnection>& connection) const;
  void Show(const std::string& line) const;

  Subscriptions subscriptions;
};

/// Asks the lobby for its server information, to try a connection that has come back.
class TestReconnect : public Component {
 public:
  void SendToServer() const;

  SignalString onLogMessage;
};

/// The callbacks of the platform's games-account sign-in, written to the log and to `onLogMessage`.
class PlatformSignInTest : public Component {
 public:
  void SignIn() {}
  void CallbackAuthenticate(bool success, const String& message) const;
  /// The code is a credential: only its arrival is told.
  void CallbackAfterGetCode(const String& code) const;

  SignalString onLogMessage;
};

}  // namespace tarvil::shop_tools
