/*
 * Raises the seconds left until the server's week end, and counts seconds down in localized words.
 * `StartTimer` fixes an end time on the unscaled clock and each update subtracts the current time
 * from it, so frame times do not add up to a drift. The text is touched only when the mode or one
 * of its units changes.
 */
#include "metagame/rating/weekly/week_countdown.h"

#include "core/server_data/preload_server_constants_service.h"
#include "core/services/services.h"
#include "engine/async/time.h"

namespace tarvil::metagame {

TARVIL_REFLECT(NextWeekDateLabel, Component) { TARVIL_FIELDS(secondsLeft); }
TARVIL_FLAGS(TimerLabel::TimeUnit, DAYS, HOURS, MINUTES, SECONDS)
TARVIL_REFLECT(TimerLabel::TimeViewMode) { TARVIL_FIELDS(lString, units); }

TARVIL_REFLECT(TimerLabel, Component) {
  TARVIL_FIELDS(localize, daysAndHours, hoursAndMinutes, lessThatMinute);
  TARVIL_METHODS(StartTimer, StopTimer, ResetTimeUnits);
}

void NextWeekDateLabel::OnEnable() {
  const auto show = [this](const Ref<TimeData>& weekEnd) {
    if (weekEnd) secondsLeft.Invoke(weekEnd->GetActualVia());
  };
  subscriptions += Services::Get<PreloadServerConstantsService>()->NextWeekDateProp.Subscribe(this, show);
}

void TimerLabel::StartTimer(int32_t seconds) {
  targetSeconds = Time::UnscaledNow() + seconds;
  SetEnabled(true);
}

const TimerLabel::TimeViewMode& TimerLabel::ModeFor(TimeSpan left) const {
  // The largest unit above zero decides: 26 hours is 1 day and some hours, 90 seconds still has a
  // minute, and 59 seconds falls to `lessThatMinute`.
  if (left.Days() > 0) return daysAndHours;
  return left.Hours() > 0 || left.Minutes() > 0 ? hoursAndMinutes : lessThatMinute;
}

void TimerLabel::OnUpdate() {
  const TimeSpan left = TimeSpan::FromSeconds(std::max(0.0, targetSeconds - Time::UnscaledNow()));
  const TimeViewMode& mode = ModeFor(left);
  // Modes are compared by address, which works because `ModeFor` returns a reference to one of the
  // fields. After a new term all its units are sent again, even unchanged ones.
  if (std::exchange(prevMode, &mode) != &mode) {
    localize->SetTerm(mode.lString.mTerm);
    ResetTimeUnits();
  }

  constexpr std::array kParameters{"days", "hours", "minutes", "seconds"};
  const std::array parts{left.Days(), left.Hours(), left.Minutes(), left.Seconds()};
  for (size_t unit = 0; unit < parts.size(); ++unit) {
    // Bit 1 stands for index 1: `HOURS` is 2, and 2 shifted right by 1 is odd.
    const bool isInMode = (static_cast<int>(mode.units) >> unit & 1) != 0;
    if (isInMode && std::exchange(shown[unit], parts[unit]) != parts[unit]) {
      localize->SetParameter(kParameters[unit], fmt::to_string(parts[unit]));
    }
  }
  // Comes last, so that the zero is written before the updates stop.
  if (left == TimeSpan()) StopTimer();
}

}  // namespace tarvil::metagame
