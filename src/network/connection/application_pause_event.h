#pragma once

#include "engine/scene/world.h"

namespace tarvil::inline network {

class ApplicationPauseEvent {
 public:
  /// True when the application goes to the background, false when it returns.
  static Event<bool>& PauseChanged() { return World::Current().pauseChanged; }
};

}  // namespace tarvil::inline network
