#pragma once

#include "core/motion/change_value_to_time.h"
#include "engine/ui/input/input_system.h"

namespace tarvil::ui {

/// Shows and hides its object with an animation, and keeps all input off while it hides.
class WindowShowHideAnimation : public Component {
 public:
  /// Seconds.
  float speedShowHide = 1;
  Handle<ChangeValueToTime> animationShow;

  void ShowWindow();
  void HideWindow();
  void SaveAndHide() { HideWindow(); }
  void TestShowWindow() { ShowWindow(); }

 private:
  void OnDisable() override { FinishHide(); }
  Routine PlayHide();
  void FinishHide();

  /// Held for as long as a hide runs.
  InputBlock inputBlock;
};

}  // namespace tarvil::ui
