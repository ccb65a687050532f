#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math/math.h"

struct SDL_TouchFingerEvent;
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace tarvil::inline engine {

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  /// Draws into memory and plays no sound, so it needs no display.
  bool headless = false;
};

/// The system's window with its OpenGL ES 3 context.
class Window {
 public:
  /// Throws `std::runtime_error` with a line fit to show the player.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Gives the current world the window's size, the refresh rate and the clipboard.
  void Connect();
  /// Hands what has happened to the current world: input, a new size, pausing and quitting.
  void DeliverEvents();
  /// Follows `Display` and the input's wish for text.
  void ApplySettings();
  void Present();
  bool IsMinimized() const { return minimized; }

 private:
  /// Keeps the system's video started.
  struct Video {
    explicit Video(bool headless);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  void Deliver(const SDL_Event& event);
  void OnWindowEvent(const SDL_WindowEvent& event);
  void OnFinger(const SDL_TouchFingerEvent& event);
  void SetMinimized(bool value);
  void ReadSize();
  Vector2 ToScreen(int x, int y) const;

  const bool headless;
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  /// Out of sight, by choice or for want of a display, so that a swap shows nothing and waits for nothing.
  bool offscreen = false;
  bool minimized = false;
  int swapInterval = -1;
  Vector2 mouse;
  /// The system's id of each finger that is down, at the index that is its pointer id.
  std::vector<std::optional<int64_t>> fingers;
};

}  // namespace tarvil::inline engine
