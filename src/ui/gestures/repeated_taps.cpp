/*
 * Counts presses that follow each other closely and raises a signal when there are enough.
 */
#include "ui/gestures/repeated_taps.h"

#include "engine/async/time.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(RepeatedTaps, Component) {
  TARVIL_FIELDS(count, seconds, onTaps);
  TARVIL_METHODS(Tap);
}

void RepeatedTaps::Tap() {
  const double now = Time::UnscaledNow();
  taps = taps > 0 && now - lastTapAt <= seconds ? taps + 1 : 1;
  lastTapAt = now;
  if (taps < count) return;
  // The next press starts a new series, however soon it comes.
  taps = 0;
  onTaps.Invoke();
}

}  // namespace tarvil::ui
