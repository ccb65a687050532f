#pragma once

#include <string>

#include "engine/scene/world.h"

namespace tarvil::inline engine {

/// How frames are shown. The application follows these settings from the next frame on.
struct Display : WorldSystem {
  static Display& Get() { return World::System<Display>(); }

  /// Frames a second; the refresh rate when it is not positive. It counts only while `vSyncCount` is 0.
  int targetFrameRate = -1;
  /// The refreshes of the screen that each frame waits for.
  int vSyncCount = 0;
  /// Keeps the screen from dimming.
  bool keepAwake = false;

  // What the application found.

  int refreshRate = 60;
  std::string graphicsDeviceType = "OpenGLES3";
};

}  // namespace tarvil::inline engine
