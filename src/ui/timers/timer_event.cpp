/*
 * Measures the time since a stored start in each update, and raises the signal once `delay` has
 * passed.
 */
#include "ui/timers/timer_event.h"

#include "engine/async/time.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(TimerEvent, Component) {
  TARVIL_FIELDS(delay, onAction, repeatable, timeleft);
  TARVIL_METHODS(StartTimer, Restart, Stop, DoAction);
}

void TimerEvent::StartTimer() {
  startTimerAt = Time::UnscaledNow();
  SetEnabled(true);
}

void TimerEvent::OnUpdate() {
  timeleft = delay - static_cast<float>(Time::UnscaledNow() - startTimerAt);
  if (timeleft > 0) return;
  // Settled before the signal, so that a handler that calls Stop or StartTimer has the last word.
  repeatable ? StartTimer() : Stop();
  DoAction();
}

}  // namespace tarvil::ui
