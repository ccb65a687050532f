#pragma once

#include "core/services/service.h"
#include "engine/base/core/tracked.h"

namespace tarvil::inline core {

/// Makes the first run's choices for this device.
class SetupService : public Tracked, public IService {
 public:
  SetupService();
};

/// Applies the saved frame rate.
class SettingsService : public Tracked, public IService {
 public:
  void Init();
};

}  // namespace tarvil::inline core
