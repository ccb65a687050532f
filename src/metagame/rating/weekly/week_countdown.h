#pragma once

#include <array>

#include "core/localization/localization.h"
#include "engine/ui/text/localized_text.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::metagame {

/// Raises the seconds left in the week: when it is enabled, and whenever the server says anew.
class NextWeekDateLabel : public Component {
 public:
  ui::UniEventInt secondsLeft;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

/// Counts down in words, through a term for each order of magnitude. It runs while enabled, and stops at zero.
class TimerLabel : public Component {
 public:
  enum class TimeUnit { DAYS = 1, HOURS = 2, MINUTES = 4, SECONDS = 8 };

  /// A term, and which of `{days}`, `{hours}`, `{minutes}` and `{seconds}` it has.
  struct TimeViewMode {
    LString lString;
    TimeUnit units{};
  };

  void StartTimer(int32_t seconds);
  void StopTimer() { SetEnabled(false); }
  void ResetTimeUnits() { shown.fill(kNotShown); }

  Handle<LocalizedText> localize;
  TimeViewMode daysAndHours;
  TimeViewMode hoursAndMinutes;
  TimeViewMode lessThatMinute;

 private:
  static constexpr int kNotShown = -1;

  void OnUpdate() override;
  const TimeViewMode& ModeFor(TimeSpan left) const;

  double targetSeconds = 0;
  std::array<int, 4> shown{};
  const TimeViewMode* prevMode = nullptr;
};

}  // namespace tarvil::metagame
