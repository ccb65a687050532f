/*
 * Opens the SDL window with its OpenGL ES 3 context and stands between SDL and the engine. Events
 * flow in through DeliverEvents and Deliver, which turn them into calls on the input system, the
 * screen size and the world's pause and quit signals. Pointer positions leave here in screen
 * pixels with y pointing up, while SDL counts y from the top. In the other direction,
 * ApplySettings carries the wishes of Display and the input system to SDL, and Present ends a
 * drawn frame.
 */
#include "engine/platform/window/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/platform/window/display.h"
#include "engine/render/screen.h"
#include "engine/ui/input/input_system.h"

namespace tarvil::inline engine {
namespace {

constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 180;
constexpr std::string_view kNoDisplayDriver = "offscreen";
constexpr std::string_view kRightButtonKey = "MouseRight";

// SDL keeps just its latest error text, so call this right after the call that failed, before
// another SDL call can replace it.
[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

SDL_Window* OpenWindow(const WindowOptions& options) {
  // SDL reads these attributes while it creates the window and the context, so setting them later
  // would have no effect on either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(part, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("Cannot open a window with OpenGL ES 3");
  // The minimum never exceeds the size asked for: a request for 200 by 100 gets that as its
  // minimum, not 320 by 180.
  SDL_SetWindowMinimumSize(window, std::min(kLeastWidth, options.width), std::min(kLeastHeight, options.height));
  return window;
}

/// A letter of another alphabet goes by its place on the keyboard, so that keys work under any layout.
std::string_view KeyName(const SDL_Keysym& key) {
  if (key.sym == SDLK_KP_ENTER) return "Return";
  if (key.sym == SDLK_AC_BACK) return "Escape";
  // Codes up to SDLK_DELETE (127) are plain ASCII and follow the layout. A Cyrillic letter has a
  // larger code, so the key marked A on a Latin keyboard is still named "A". Arrows and function
  // keys also lie above the limit and get their scancode names.
  return key.sym <= SDLK_DELETE ? SDL_GetKeyName(key.sym) : SDL_GetScancodeName(key.scancode);
}

KeyModifiers ModifiersOf(const SDL_Keysym& key) {
  return {.shift = (key.mod & KMOD_SHIFT) != 0, .control = (key.mod & KMOD_CTRL) != 0};
}

std::string ReadClipboard() {
  // SDL hands over ownership of the text, which has to go back through SDL_free; the returned
  // string is a copy made before that happens.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace

Window::Video::Video(bool headless) {
  // Hints must be in place before the video subsystem starts, since the driver is chosen there.
  // Override priority makes headless win even over a driver named in the environment.
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kNoDisplayDriver.data(), SDL_HINT_OVERRIDE);
  // Otherwise SDL would also report each touch as a mouse event, and one tap would arrive as two
  // pointers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window into focus is delivered as a click too, rather than
  // swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot use the display");
  // Left to itself, the library would run the game where nobody can see it.
  if (SDL_GetCurrentVideoDriver() == kNoDisplayDriver && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // A constructor that throws gets no destructor call, so SDL is shut down by hand here. An
    // offscreen driver that was asked for, by headless mode or by a hint, does not reach this
    // branch.
    SDL_Quit();
    throw std::runtime_error("Cannot open a window: there is no display");
  }
}

Window::Video::~Video() { SDL_Quit(); }

// Members are built in the order video, window, context and destroyed in reverse, so the context
// goes before its window and SDL_Quit runs last. When the context fails, the throw below still
// releases the window and the video.
Window::Window(const WindowOptions& options)
    : headless(options.headless),
      video(headless),
      window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
  if (!context) Fail("Cannot start OpenGL ES 3");
  offscreen = SDL_GetCurrentVideoDriver() == kNoDisplayDriver;
}

Window::~Window() = default;

// This cannot be part of the constructor: Application builds its window before its world, and the
// Display that ReadSize writes to is a system of the world.
void Window::Connect() {
  ReadSize();
  if (headless) return;
  InputSystem::Get().readClipboard = ReadClipboard;
  InputSystem::Get().writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

void Window::ReadSize() {
  glm::ivec2 size;
  // The size in pixels, which on a high-density display can be larger than the window size that
  // mouse positions use.
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  Screen::SetSize(size.x, size.y);
  SDL_DisplayMode mode;
  // When the mode is unavailable or reports a rate of 0, the previous refresh rate stays, so
  // FrameRate has a usable number.
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0 && mode.refresh_rate > 0) {
    Display::Get().refreshRate = mode.refresh_rate;
  }
}

void Window::DeliverEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Guarded([&] { Deliver(event); });
}

void Window::Deliver(const SDL_Event& event) {
  InputSystem& input = InputSystem::Get();
  switch (event.type) {
    case SDL_QUIT:
      return World::Current().RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND:
      return SetMinimized(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return SetMinimized(false);
    case SDL_WINDOWEVENT:
      return OnWindowEvent(event.window);
    case SDL_MOUSEMOTION:
      mouse = ToScreen(event.motion.x, event.motion.y);
      return input.PointerMove(PointerEvent::kMouse, mouse);
    case SDL_MOUSEBUTTONDOWN:
      mouse = ToScreen(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(PointerEvent::kMouse, mouse);
      if (event.button.button == SDL_BUTTON_RIGHT) input.KeyDown(kRightButtonKey);
      return;
    case SDL_MOUSEBUTTONUP:
      mouse = ToScreen(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(PointerEvent::kMouse, mouse);
      if (event.button.button == SDL_BUTTON_RIGHT) input.KeyUp(kRightButtonKey);
      return;
    case SDL_MOUSEWHEEL:
      // The wheel scrolls at the position remembered from the last mouse motion or button event.
      return input.Wheel(mouse, {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnFinger(event.tfinger);
    case SDL_KEYDOWN:
      return input.KeyDown(KeyName(event.key.keysym), ModifiersOf(event.key.keysym));
    case SDL_KEYUP:
      return input.KeyUp(KeyName(event.key.keysym));
    case SDL_TEXTINPUT:
      return input.TypeText(event.text.text);
    default:
      return;
  }
}

void Window::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return ReadSize();
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetMinimized(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return SetMinimized(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A release that happens while another window has the focus may never arrive here, which
      // would leave a key or button held.
      return InputSystem::Get().CancelPresses();
    default:
      return;
  }
}

// Gives each finger a small, stable pointer id: its index in `fingers`. If fingers 7 and 9 go down
// they get 0 and 1; when 7 lifts, slot 0 empties, and a new finger 12 takes it while 9 keeps 1.
// Slots are emptied rather than erased, since erasing would shift the ids of fingers still down.
void Window::OnFinger(const SDL_TouchFingerEvent& event) {
  auto finger = std::ranges::find(fingers, std::optional<int64_t>(event.fingerId));
  if (finger == fingers.end()) {
    // Motion or lifting of a finger whose press was not recorded is ignored.
    if (event.type != SDL_FINGERDOWN) return;
    finger = std::ranges::find(fingers, std::optional<int64_t>());
    if (finger == fingers.end()) finger = fingers.emplace(finger);
  }
  *finger = event.type == SDL_FINGERUP ? std::nullopt : std::optional<int64_t>(event.fingerId);

  const int pointerId = static_cast<int>(finger - fingers.begin());
  // Touch positions run from 0 to 1 from the top left, so y is flipped: 0.25 on a screen 720 high
  // becomes 540.
  const Vector2 position = Vector2(event.x, 1 - event.y) * Screen::Size();
  if (event.type == SDL_FINGERDOWN) return InputSystem::Get().PointerDown(pointerId, position);
  if (event.type == SDL_FINGERUP) return InputSystem::Get().PointerUp(pointerId, position);
  InputSystem::Get().PointerMove(pointerId, position);
}

void Window::SetMinimized(bool value) {
  // Several events can report the same change, so listeners hear of a pause only when the state
  // really flips.
  if (std::exchange(minimized, value) == value) return;
  if (minimized) InputSystem::Get().CancelPresses();
  World::Current().pauseChanged.Invoke(minimized);
}

Vector2 Window::ToScreen(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  // Flips y, aims at the middle of the unit and scales window units to pixels. In a 640 by 360
  // window drawn at 1280 by 720, (0, 0) becomes (0.5, 359.5) and then (1, 719). The lower bound of
  // 1 avoids dividing by zero for an empty window.
  return (Vector2(x, size.y - 1 - y) + 0.5f) * Screen::Size() / Vector2(glm::max(size, 1));
}

void Window::ApplySettings() {
  const Display& display = Display::Get();
  const int interval = std::max(display.vSyncCount, 0);
  // `swapInterval` starts at -1 and `interval` is at least 0, so the first call always sets it;
  // later ones reach the driver only on a change.
  if (std::exchange(swapInterval, interval) != interval) SDL_GL_SetSwapInterval(interval);
  // These ignore a repeated request.
  (display.keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();

  // With a real keyboard text stays on, or the letters typed right after a click would be lost.
  if (!SDL_HasScreenKeyboardSupport()) return;
  const bool wantsText = InputSystem::Get().WantsText();
  // Compares with SDL's own state, so text input is started or stopped once per change and not on
  // every frame.
  if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) (wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
}

void Window::Present() {
  // With nothing to swap, the work would pile up unfinished.
  if (offscreen) return glFinish();
  SDL_GL_SwapWindow(window.get());
}

}  // namespace tarvil::inline engine
