#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::ui {

/// Raises a signal after `delay` seconds of unscaled time, once or again and again. It runs while it is enabled.
class TimerEvent : public Component {
 public:
  float delay = 0;
  Signal<> onAction;
  bool repeatable = true;
  float timeleft = 0;

  void StartTimer();
  void Restart() { StartTimer(); }
  void Stop() { SetEnabled(false); }
  void DoAction() { onAction.Invoke(); }

 private:
  void OnStart() override { StartTimer(); }
  void OnUpdate() override;

  double startTimerAt = 0;
};

}  // namespace tarvil::ui
