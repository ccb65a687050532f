/*
 * Adds up unscaled frame time and pings the lobby each time the sum passes kSendInterval, with at
 * most one ping awaiting its reply.
 */
#include "core/game_state/ping_service.h"

#include "engine/async/time.h"
#include "network/client/network_controller.h"
#include "network/protocol/account_api.h"

namespace tarvil::inline core {

namespace {

constexpr float kSendInterval = 20;

}  // namespace

TARVIL_REFLECT(PingService, Component) {}

void PingService::OnUpdate() {
  currentTime += Time::UnscaledDelta();
  if (currentTime <= kSendInterval || isWaitReply) return;
  // Reset before the connection check, so without a lobby the next try waits a full interval.
  currentTime = 0;
  if (!Network().IsConnectToServer(ServerType::LobbyServer)) return;
  isWaitReply = true;
  Network().SendBackToReply(Ping::Make(), {this, [this] { isWaitReply = false; }});
}

}  // namespace tarvil::inline core
