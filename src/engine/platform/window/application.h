#pragma once

#include <chrono>

#include "engine/platform/window/window.h"
#include "engine/scene/world.h"

namespace tarvil::inline engine {

/// A window, the world in it, and the loop that runs its frames in real time.
/// The game sets the frame rate through `Display` and quits through `World::RequestQuit`.
class Application {
 public:
  /// Throws `std::runtime_error` with a line fit to show the player.
  explicit Application(const WindowOptions& options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  void Run();
  /// Waits until a frame is due and runs it. False once quitting has been asked for.
  bool RunFrame();

  /// The least time between two drawn frames. Without a display it saves drawing what nobody sees.
  std::chrono::milliseconds drawInterval{0};

 private:
  using Clock = std::chrono::steady_clock;

  void WaitForFrame();

  Window window;
  World world;
  Clock::time_point lastFrame = Clock::now();
  /// None is due before the first frame, which runs as soon as it is asked for.
  Clock::time_point frameDue = Clock::time_point::min();
  Clock::time_point drawDue = lastFrame;
};

}  // namespace tarvil::inline engine
