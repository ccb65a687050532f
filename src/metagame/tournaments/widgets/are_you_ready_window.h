#pragma once

#include "ui/windows/window_show_hide_animation.h"

namespace tarvil::metagame {

/// Asks whether the player is ready, and passes the answer on.
class AreYouReadyWindow : public Component {
 public:
  void ShowWindow() { windowShowHideAnimation->ShowWindow(); }
  void HideWindow() { windowShowHideAnimation->HideWindow(); }
  void OnPressButton(bool accepted);

  Handle<ui::WindowShowHideAnimation> windowShowHideAnimation;
  Callback<bool> OnWindowClose;
};

}  // namespace tarvil::metagame
