#pragma once

#include "core/motion/animation_to_time.h"

namespace tarvil::social {

/// A pop-up menu, on the object that it shows and hides.
class MenuSelectSocial : public Component {
 public:
  void ShowButtonsAnimated();
  void HideButtonsAnimated();
  void HideButtons() { SetShown(false); }

  /// In seconds.
  float duration = 0;
  Handle<AnimationToTime> showHideButtons;
  /// Covers the screen behind the menu, for a press to close it.
  Handle<SceneObject> screenTrigerCloseButtons;

 private:
  void SetShown(bool isShown);
  Routine Play(bool isClosing);

  Routine animation;
};

}  // namespace tarvil::social
