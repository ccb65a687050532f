#pragma once

#include "engine/scene/component.h"

namespace tarvil::ui {

/// Covers the screen during a wait, and shows a spinner once the wait has lasted.
class WaitIndicator : public Component {
 public:
  /// Kept hidden; may be unset.
  Handle<SceneObject> fadeLayer;
  Handle<SceneObject> blockingLayer;
  Handle<SceneObject> rootsWaitAnimation;

  /// The times are in seconds. Showing it again starts both over.
  virtual void Show(float delayBeforeShow, float maxTimeShowIfNoZero, bool blockScreen);
  void Hide();

 private:
  Routine ShowSpinnerAfter(float seconds);
  Routine HideAfter(float seconds);
};

/// For a scene that must never show a wait.
class WaitIndicatorDummy : public WaitIndicator {
 public:
  void Show(float /*delayBeforeShow*/, float /*maxTimeShowIfNoZero*/, bool /*blockScreen*/) override {}
};

}  // namespace tarvil::ui
