/*
 * Polls the lobby server for its online count on a countdown that stands still while there is no
 * connection, and passes the count to countOnline.
 */
#include "social/friends/query_online_users.h"

#include "engine/async/time.h"
#include "network/protocol/model_api.h"

namespace tarvil::social {

TARVIL_RECORD(QueryOnlineUsers, Component, delayBetweenUpdate, countOnline)

void QueryOnlineUsers::OnUpdate() {
  if (!Network().IsConnectToServer(ServerType::LobbyServer)) return;
  currentTimer -= Time::Delta();
  if (currentTimer > 0) return;
  currentTimer = delayBetweenUpdate;
  // The countdown has already restarted, so a tick that finds a request pending is skipped, not
  // queued.
  if (std::exchange(isSend, true)) return;
  Network().Send(ClientApi::serverInfo::serverInfo, {this, &QueryOnlineUsers::OnReply});
}

void QueryOnlineUsers::OnReply(const NetworkReply<ServerInfoData>& reply) {
  // Cleared on errors too, or one failed request would stop the polling.
  isSend = false;
  if (!reply.HasError() && reply.data) countOnline.Invoke(reply.data->usersOnlineCount);
}

}  // namespace tarvil::social
