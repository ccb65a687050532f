#pragma once

#include "engine/base/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::metagame {

/// Runs from 0 to 1 in `time` seconds of unscaled time, and hands that out through curves. It runs while enabled.
class UITimerWithEvents : public Component {
 public:
  /// One more output, with a curve of its own.
  struct Node {
    SignalFloat onNormalizedTimeChange;
    Curve animationCurve = Curve::Linear();
  };

  /// Always from 0.
  void StartAnimation();
  void ChangeNormalizeTime(float normalizedTime);

  float time = 0;
  /// The seconds that have passed in this run.
  float timeleft = 0;
  bool startOnCreate = false;
  /// It has been started, so its creation must not switch it off.
  bool modified = false;
  Curve animationCurve = Curve::Linear();
  List<Node> nodes;
  SignalFloat onNormalizedTimeChange;
  Signal<> onStart;
  Signal<> onStop;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { onStop.Invoke(); }
};

}  // namespace tarvil::metagame
