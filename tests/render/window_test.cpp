/*
 * Drives a headless application with synthetic SDL events and checks what follows: pauses, drawn
 * pictures, pointers, held keys and frame timing. Each helper ends in one pushed event and one
 * frame, so a test can look at the result as soon as the helper returns. Observers are subscribed
 * before the first event, so they see everything it causes.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/platform/window/application.h"
#include "engine/platform/window/display.h"
#include "engine/render/overlay.h"
#include "engine/ui/input/input_system.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

class WindowTest : public testing::Test {
 protected:
  void Deliver(SDL_Event event) {
    SDL_PushEvent(&event);
    application.RunFrame();
  }
  void DeliverToWindow(SDL_WindowEventID id) {
    // The event field is a Uint8, and braces do not accept a narrowing from the enum without the
    // cast.
    Deliver({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}});
  }
  void Touch(SDL_EventType type, SDL_FingerID finger, float x, float y) {
    Deliver({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}});
  }

  Application application{{.width = 200, .height = 100, .headless = true}};
};

TEST_F(WindowTest, MinimisingPausesAndStopsTheDrawing) {
  application.drawInterval = {};
  std::vector<bool> pauses;
  int pictures = 0;
  World::Current().pauseChanged.Subscribe([&](bool paused) { pauses.push_back(paused); });
  World::System<Overlay>().filling.Subscribe([&] { ++pictures; });

  DeliverToWindow(SDL_WINDOWEVENT_MINIMIZED);
  application.RunFrame();
  EXPECT_EQ(pictures, 0);
  DeliverToWindow(SDL_WINDOWEVENT_RESTORED);
  DeliverToWindow(SDL_WINDOWEVENT_MAXIMIZED);
  // Restoring and maximising ran one frame each, hence two pictures. Maximising adds no further
  // pause entry.
  EXPECT_EQ(pictures, 2);
  EXPECT_THAT(pauses, ElementsAre(true, false));

  Deliver({.type = SDL_QUIT});
  // Deliver drops the result of the frame that took the quit event, so this later frame shows that
  // the refusal lasts.
  EXPECT_FALSE(application.RunFrame());
}

TEST_F(WindowTest, EachFingerAndTheMouseKeepTheirOwnPointer) {
  std::vector<std::string> presses;
  InputSystem::Get().pointerPressed.Subscribe([&](const PointerEvent& event) {
    presses.push_back(fmt::format("{} at {} {}", event.pointerId, event.position.x, event.position.y));
  });

  Touch(SDL_FINGERDOWN, 7001, 0.25f, 0.25f);
  Touch(SDL_FINGERDOWN, 7002, 0.5f, 0.5f);
  Touch(SDL_FINGERUP, 7001, 0.25f, 0.25f);
  Touch(SDL_FINGERDOWN, 7003, 0.75f, 0.5f);
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}});
  // Fingers arrive as fractions from the top left, pointers count pixels from the bottom left:
  // 0.25, 0.25 in a 200 by 100 window gives 50 and 100 - 25 = 75. Finger 7003 takes number 0,
  // which 7001 gave up. The mouse reports the middle of its pixel, so 10, 0 becomes 10.5, 99.5.
  EXPECT_THAT(presses, ElementsAre("0 at 50 75", "1 at 100 50", "0 at 150 50", "-1 at 10.5 99.5"));
  // Fingers 7002 and 7003 and the mouse button are still down.
  EXPECT_EQ(InputSystem::Get().TouchCount(), 3);

  DeliverToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(InputSystem::Get().TouchCount(), 0);
}

TEST_F(WindowTest, KeysKeepTheirNamesUnderAnotherAlphabet) {
  constexpr SDL_Keycode kCyrillicKa = 0x43A;
  // The symbol is a Cyrillic letter, so the expected name R can only come from the scancode.
  Deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_R, .sym = kCyrillicKa}}});
  Deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_SPACE, .sym = SDLK_SPACE}}});
  Deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_LEFT, .sym = SDLK_LEFT}}});
  for (const char* key : {"R", "Space", "Left"}) EXPECT_TRUE(InputSystem::Get().IsKeyHeld(key)) << key;
}

TEST_F(WindowTest, TheFirstFrameRunsAtOnce) {
  using namespace std::chrono_literals;
  Display::Get().targetFrameRate = 2;
  const auto start = std::chrono::steady_clock::now();
  application.RunFrame();
  // Two frames a second are 500 ms apart, so a first frame that waited its turn would break the
  // 400 ms bound.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 400ms);
}

TEST_F(WindowTest, FramesComeNoFasterThanTheTargetRate) {
  using namespace std::chrono_literals;
  Display::Get().targetFrameRate = 20;
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 6; ++frame) application.RunFrame();
  // The interval is 1000 / 20 = 50 ms. The first frame does not wait, which leaves five waits, 250
  // ms, for six frames.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
}

}  // namespace
}  // namespace tarvil
