#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::ui {

/// A hidden gesture: `count` presses of a control, each within `seconds` of the one before, raise `onTaps`.
class RepeatedTaps : public Component {
 public:
  /// Bound to the control's press.
  void Tap();

  int32_t count = 5;
  float seconds = 0.6f;
  Signal<> onTaps;

 private:
  int32_t taps = 0;
  double lastTapAt = 0;
};

}  // namespace tarvil::ui
