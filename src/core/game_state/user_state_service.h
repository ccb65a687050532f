#pragma once

#include "core/services/service.h"
#include "engine/scene/component.h"

namespace tarvil::inline core {

/// Tells the lobby when the application goes to the background, and when it comes back.
class UserStateService : public Component, public IService {
 private:
  void OnCreate() override;
  void OnApplicationPause(bool isPaused);
};

}  // namespace tarvil::inline core
