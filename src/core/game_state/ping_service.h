#pragma once

#include "core/services/service.h"
#include "engine/scene/component.h"

namespace tarvil::inline core {

/// Keeps the lobby from taking the client for gone, with a "ping" command at intervals.
class PingService : public Component, public IService {
 private:
  void OnUpdate() override;

  float currentTime = 0;
  bool isWaitReply = false;
};

}  // namespace tarvil::inline core
