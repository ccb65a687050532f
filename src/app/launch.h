#pragma once

#include <functional>
#include <memory>

#include "app/launch_options.h"
#include "engine/platform/window/application.h"

namespace tarvil::app {

/// Opens the window and loads the first scene. Throws with a line fit to show the player.
std::unique_ptr<Application> Launch(const LaunchOptions& options);

/// The body of a program: reads the command line, launches, calls `run`, and gives the exit status.
int RunProgram(std::span<const char* const> arguments, bool headless, const std::function<void(Application&)>& run);

}  // namespace tarvil::app
