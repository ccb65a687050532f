#include "ui/widgets/loader_animation.h"

#include "engine/async/waits.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(LoaderAnimation, Component) {
  TARVIL_FIELDS(speedTime, delayTime, rotateAngle);
  TARVIL_METHODS(StartFlip);
}

namespace {

/// For each step of a round, whether the pause after it grows or shrinks.
constexpr std::array<float, 12> kPauseChanges{0, 1, 1, 1, 0, 0, -1, -1, -1, 0, 0, 0};

}  // namespace

Routine LoaderAnimation::StartFlip() {
  // A spinner is mostly hidden in mid-round, and would get slower with each use if it kept that round's changes.
  float added = 0;
  const ScopeGuard restorePause([&] { speedTime -= added; });
  while (true) {
    for (const float change : kPauseChanges) {
      sceneObject->Rotate({0, 0, -rotateAngle});
      co_await Delay(speedTime);
      speedTime += change * delayTime;
      added += change * delayTime;
    }
  }
}

}  // namespace tarvil::ui
