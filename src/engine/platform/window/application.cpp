#include "engine/platform/window/application.h"

#include "engine/audio/audio.h"
#include "engine/base/core/workers.h"
#include "engine/platform/window/display.h"
#include "engine/render/render_system.h"

namespace tarvil::inline engine {
namespace {

using namespace std::chrono_literals;

/// The world runs on while the window is minimised, so that connections stay alive.
constexpr int kMinimizedFrameRate = 10;
constexpr auto kHeadlessDrawInterval = 500ms;

int FrameRate(const Display& display) {
  // The swap waits for the screen, where the driver honours that; this only keeps the loop from spinning if not.
  if (display.vSyncCount > 0) return std::max(display.refreshRate / display.vSyncCount, 1) + 1;
  return display.targetFrameRate > 0 ? display.targetFrameRate : display.refreshRate;
}

}  // namespace

Application::Application(const WindowOptions& options) : window(options) {
  window.Connect();
  RenderSystem::Get().Attach();
  if (options.headless) {
    drawInterval = kHeadlessDrawInterval;
  } else {
    Audio::Get().OpenSoundCard();
  }
}

Application::~Application() {
  // What the workers still hold for the game is done before the world and the window go.
  Workers::Shared().Stop();
}

void Application::Run() {
  while (RunFrame()) {
  }
}

bool Application::RunFrame() {
  if (world.IsQuitRequested()) return false;
  WaitForFrame();
  window.DeliverEvents();

  const auto now = Clock::now();
  const bool draws = !window.IsMinimized() && now >= drawDue;
  RenderSystem::Get().drawsFrames = draws;
  world.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
  window.ApplySettings();
  if (draws) {
    window.Present();
    drawDue = Clock::now() + drawInterval;
  }
  return !world.IsQuitRequested();
}

void Application::WaitForFrame() {
  const int rate = window.IsMinimized() ? kMinimizedFrameRate : FrameRate(Display::Get());
  // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
  frameDue = std::max(frameDue + Clock::duration(1s) / rate, Clock::now());
  std::this_thread::sleep_until(frameDue);
}

}  // namespace tarvil::inline engine
