#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::ui {

/// Counts seconds of unscaled time down for as long as it is enabled, and disables itself at zero. Store it disabled
/// unless it has a `delay`, or it stops on its first frame.
class ReversTimerUI : public Component {
 public:
  enum class Mode : int32_t { hh_mm_ss, ss_only };
  static constexpr int SecondsInMinute = 60;
  static constexpr int SecondsInHour = 3600;

  Mode mode = Mode::hh_mm_ss;
  /// Each frame; the zero text comes after `onStop`.
  SignalString onTimeChange;
  Signal<> onStop;
  /// The length of the count.
  float delay = 0;
  float totalSecondsLeft = 0;

  bool IsStarted() const { return IsEnabled(); }
  /// Always from the full length.
  void StartTimer();
  void StopTimer() { SetEnabled(false); }
  void SetTimer(float seconds) { delay = seconds; }
  void SetTimer(int32_t seconds) { delay = static_cast<float>(seconds); }
  void SetTimerAndStart(int32_t seconds);
  void OnTimerFinish();
  void UpdateTime(float secondsLeft) { onTimeChange.Invoke(FormatTime(secondsLeft)); }
  /// "05:07", "01:02:05", or for `ss_only` "13".
  String FormatTime(float secondsLeft) const;

 private:
  void OnUpdate() override;

  std::optional<double> startTimerAt;
};

}  // namespace tarvil::ui
