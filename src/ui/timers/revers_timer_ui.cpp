/*
 * Works out what is left from a stored start time in each frame, so no error adds up from frame to
 * frame. StartTimer stamps the start and enables the component; OnUpdate then publishes the
 * remainder as text. At zero OnTimerFinish disables the component before it raises `onStop`, so a
 * handler may start the timer again.
 */
#include "ui/timers/revers_timer_ui.h"

#include "engine/async/time.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_ENUM(ReversTimerUI::Mode, hh_mm_ss, ss_only)

TARVIL_REFLECT(ReversTimerUI, Component) {
  TARVIL_FIELDS(mode, onTimeChange, onStop, delay, totalSecondsLeft);
  TARVIL_METHODS(StartTimer, StopTimer, SetTimerAndStart, OnTimerFinish, UpdateTime, FormatTime);
  type.Property<&Self::IsStarted>("IsStarted");
  type.Method<Overload<float>(&Self::SetTimer)>("SetTimer");
  type.Method<Overload<int32_t>(&Self::SetTimer)>("SetTimer");
}

void ReversTimerUI::StartTimer() {
  startTimerAt = Time::UnscaledNow();
  SetEnabled(true);
}

void ReversTimerUI::SetTimerAndStart(int32_t seconds) {
  SetTimer(seconds);
  StartTimer();
}

void ReversTimerUI::OnTimerFinish() {
  SetEnabled(false);
  onStop.Invoke();
}

void ReversTimerUI::OnUpdate() {
  // Still empty if the component was enabled without StartTimer; the count then begins at this
  // frame.
  if (!startTimerAt) startTimerAt = Time::UnscaledNow();
  const float left = std::max(delay - static_cast<float>(Time::UnscaledNow() - *startTimerAt), 0.0f);
  totalSecondsLeft = left;
  if (left == 0) OnTimerFinish();
  UpdateTime(left);
}

String ReversTimerUI::FormatTime(float secondsLeft) const {
  // Rounded before it is split, so that the parts agree: 59.6 becomes 60 and gives "01:00", not
  // "00:60".
  const int total = RoundToInt(secondsLeft);
  if (mode == Mode::ss_only) return fmt::to_string(total);
  const int minutes = total % SecondsInHour / SecondsInMinute;
  const int seconds = total % SecondsInMinute;
  if (total < SecondsInHour) return fmt::format("{:02}:{:02}", minutes, seconds);
  return fmt::format("{:02}:{:02}:{:02}", total / SecondsInHour, minutes, seconds);
}

}  // namespace tarvil::ui
