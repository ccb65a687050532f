#pragma once

#include "battle/player/game_player_model.h"
#include "network/connection/abstract_connection.h"

namespace tarvil::battle {

/// Reconnects to the game server after a drop, and forces a drop when the server has stopped answering pings.
class BattleReconnectController : public Component {
 public:
  /// At once after a good connection, otherwise after a pause. A failed attempt starts the next.
  Routine TryReconnect();

  Handle<GamePlayerModel> playerModel;
  int32_t reconnectAfterPingMillis = 3000;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnConnect(const Ref<AbstractConnection>& connection);
  void OnDisconnect(const Ref<AbstractConnection>& connection);
  void OnConnectedToGameServer(bool connected);
  void OnPingChange(int32_t ping);

  bool tryReconnect = true;
  int reconnectFailCount = 0;
  bool reconnectAfterPingExcess = false;
  std::optional<ConnectingInfo> currentConnectionInfo;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
