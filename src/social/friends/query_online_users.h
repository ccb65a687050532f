#pragma once

#include "engine/scene/component.h"
#include "network/commands/network_reply.h"
#include "network/records/metagame/world.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

/// Keeps asking the lobby how many players are online, with one request at a time.
class QueryOnlineUsers : public Component {
 public:
  /// Seconds.
  float delayBetweenUpdate = 1;
  ui::UniEventInt countOnline;

 private:
  void OnEnable() override { currentTimer = 0; }
  void OnUpdate() override;
  void OnReply(const NetworkReply<ServerInfoData>& reply);

  float currentTimer = 0;
  bool isSend = false;
};

}  // namespace tarvil::social
