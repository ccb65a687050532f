/*
 * Restores the game server connection after a drop. A disconnect event starts one attempt, and a
 * failed attempt leads to the next through the same event, so there is no loop here. The target
 * comes from the last connection seen, and a counter decides whether to pause first. Too high a
 * ping forces a disconnect, which then takes the same path.
 */
#include "battle/matchmaking/battle_reconnect_controller.h"

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "network/client/network_client.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"

namespace tarvil::battle {

TARVIL_REFLECT(BattleReconnectController, Component) {
  TARVIL_FIELDS(playerModel, reconnectAfterPingMillis);
  TARVIL_METHODS(TryReconnect);
}

namespace {

constexpr ServerType kServer = ServerType::GameServer;
constexpr float kRetrySeconds = 2;

void LogNoTarget() { Log::Info("BattleReconnectController: connection info not available"); }

}  // namespace

void BattleReconnectController::OnEnable() {
  using Self = BattleReconnectController;
  subscriptions += NetworkController::OnConnectEvent.Subscribe(this, &Self::OnConnect);
  subscriptions += NetworkController::OnDisconnectEvent.Subscribe(this, &Self::OnDisconnect);
  subscriptions +=
      Network().AddEventListener(ClientEvents::battle::connection_error, {this, [this] { tryReconnect = false; }});
  subscriptions += playerModel->gameFinished.Subscribe(this, [this](bool isFinished) { tryReconnect = !isFinished; });
  subscriptions += Network().GetPingToServerProp(kServer).Subscribe(this, &Self::OnPingChange);
  // Picks up a connection made before this was enabled. Without it there would be no target to
  // return to, and the ping check would stay off.
  if (const auto client = Network().GetClientByServerType(kServer)) OnConnect(client->Connection());
}

void BattleReconnectController::OnConnect(const Ref<AbstractConnection>& connection) {
  if (connection->GetServerType() != kServer) return;
  currentConnectionInfo = connection->GetConnectingInfo();
  OnConnectedToGameServer(true);
}

void BattleReconnectController::OnDisconnect(const Ref<AbstractConnection>& connection) {
  if (connection->GetServerType() == kServer) OnConnectedToGameServer(false);
}

void BattleReconnectController::OnConnectedToGameServer(bool connected) {
  reconnectAfterPingExcess = connected;
  if (!currentConnectionInfo) return LogNoTarget();
  if (connected) {
    reconnectFailCount = 0;
  } else {
    TryReconnect();
  }
}

Routine BattleReconnectController::TryReconnect() {
  // The count before the increase decides: 0 after a good connection means no pause, 1 or more
  // means waiting `kRetrySeconds`.
  if (reconnectFailCount++ > 0) co_await Delay(kRetrySeconds);
  // Checked after the pause, because the game may have finished or the connection may have come
  // back in the meantime.
  if (!tryReconnect || Network().IsConnectToServer(kServer)) co_return;
  Log::Info("BattleReconnectController: Try Reconnect");
  if (!currentConnectionInfo) co_return LogNoTarget();
  Network().ConnectToServer(*currentConnectionInfo);
}

void BattleReconnectController::OnPingChange(int32_t ping) {
  if (!reconnectAfterPingExcess || ping <= reconnectAfterPingMillis) return;
  Log::Info("Force Disconnect");
  // Switched off before the disconnect, so that further high pings do not force another one. The
  // next connect switches it on again.
  reconnectAfterPingExcess = false;
  Network().DisconnectToServer(kServer);
}

}  // namespace tarvil::battle
