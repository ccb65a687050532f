/*
 * Judges the game server connection by two measures, the ping and the time since it was lost, and
 * gives the scene two flags and two counters. Connect and disconnect events clear or set the time
 * of loss. The update step then works out the flags from that time, the ping and the player model.
 * The results sit in observables, which are linked to the scene's events at start.
 */
#include "battle/matchmaking/battle_connection_ui.h"

#include "core/services/services.h"
#include "engine/async/time.h"
#include "engine/base/core/log.h"
#include "engine/reflect/enums.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"
#include "ui/bindings/forward.h"
#include "ui/service/ui_service.h"

namespace tarvil::battle {

TARVIL_REFLECT(BattleConnectionUI, Component) {
  TARVIL_FIELDS(playerModel, pingWarningMillis, quitBattleAfterDisconnectMillis, onShowConnectionLostIndicator,
                onShowExitWindow, onReconnectCount, onFreeRequestsCount);
}

namespace {

constexpr ServerType kServer = ServerType::GameServer;

void AllowSharedWindows(bool allowed) {
  if (const auto service = Services::Get<ui::UiService>()) service->IsEnableUi.Set(allowed);
}

}  // namespace

void BattleConnectionUI::OnEnable() {
  AllowSharedWindows(false);
  // The connection may have changed while nothing was subscribed, so its state is read here
  // instead of waiting for an event.
  SetConnected(Network().IsConnectToServer(kServer));
  subscriptions += NetworkController::OnConnectEvent.Subscribe(this, &BattleConnectionUI::OnConnectToServer);
  subscriptions += NetworkController::OnDisconnectEvent.Subscribe(this, &BattleConnectionUI::OnDisconnectToServer);
  // Nothing clears this flag again, so the exit stays on offer even if the connection returns.
  subscriptions += Network().AddEventListener(ClientEvents::battle::connection_error,
                                              {this, [this] { forceShowExitButton = true; }});
}

void BattleConnectionUI::OnStart() {
  ui::Forward(showExitButton, this, onShowExitWindow);
  ui::Forward(showConnectionLostIndicator, this, onShowConnectionLostIndicator);
  ui::Forward(reconnectCount, this, onReconnectCount);
  ui::Forward(freeRequestsCount, this, onFreeRequestsCount);
}

void BattleConnectionUI::OnFixedUpdate() { freeRequestsCount.Set(Network().GetFreeRequestCount()); }

void BattleConnectionUI::OnDisable() {
  subscriptions.Clear();
  AllowSharedWindows(true);
}

void BattleConnectionUI::OnConnectToServer(const Ref<AbstractConnection>& connection) {
  Log::Info("OnConnectToServer({0})", EnumName(connection->GetServerType()));
  if (connection->GetServerType() != kServer) return;
  SetConnected(true);
  // Counts connect events heard while enabled. A connection that was already open at that moment
  // is not included.
  reconnectCount.Set(reconnectCount.Get() + 1);
}

void BattleConnectionUI::OnDisconnectToServer(const Ref<AbstractConnection>& connection) {
  Log::Info("OnDisconnectToServer({0})", EnumName(connection->GetServerType()));
  // A replaced connection may report its close after its successor has opened.
  if (connection->GetServerType() == kServer) SetConnected(Network().IsConnectToServer(kServer));
}

void BattleConnectionUI::SetConnected(bool connected) {
  if (connected) {
    disconnectedAt.reset();
  } else if (!disconnectedAt) {
    // Set only when empty, so that a repeated disconnect report does not restart the count.
    disconnectedAt = Time::UnscaledNow();
  }
}

void BattleConnectionUI::Refresh() {
  const int32_t ping = Network().GetPingToServerProp(kServer).Get();
  const int32_t awayMillis = disconnectedAt ? TruncateToInt((Time::UnscaledNow() - *disconnectedAt) * 1000) : 0;
  const bool isFinished = playerModel->gameFinished.Get();
  // The larger measure decides. With the default limit of 20000, 20.5 seconds away gives 20500 and
  // passes even at ping 0, while exactly 20000 does not.
  const bool isHopeless = static_cast<float>(std::max(awayMillis, ping)) > quitBattleAfterDisconnectMillis;
  showConnectionLostIndicator.Set(!isFinished && (ping > pingWarningMillis || disconnectedAt));
  // A connection error offers the exit whatever the player model says. A long wait does so only in
  // an active battle that has not finished.
  showExitButton.Set(forceShowExitButton || (playerModel->gameActive.Get() && !isFinished && isHopeless));
}

}  // namespace tarvil::battle
