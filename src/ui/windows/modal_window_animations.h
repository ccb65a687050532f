#pragma once

#include "ui/windows/modal_window.h"

namespace tarvil::ui {

/// What the window animations share: their lengths in seconds, and the fade of the background.
class TimedModalWindowAnimation : public ModalWindowAnimation {
 public:
  float showTime = 0;
  float hideTime = 0;
  Handle<ModalWindow> modalWindow;

 protected:
  /// Hands `apply` a progress in 0..1 each frame. The first step is taken inside the call.
  Task<> Interpolate(float duration, Callback<float> apply);
  void FadeBackground(float from, float to, float duration);
};

/// Slides the frame in from the left and out to the right.
class ModalWindowAnimationMove : public TimedModalWindowAnimation {
 public:
  Task<> Show() override;
  Task<> Hide() override;

 private:
  float OffScreenDistance() const;
  Task<> Slide(float fromX, float toX, float duration);
};

/// Grows the frame out of the window's `callerTransform`, or in place, and shrinks it back there.
class ModalWindowAnimationRect : public TimedModalWindowAnimation {
 public:
  Task<> Show() override;
  Task<> Hide() override;

  /// A check for layouts: lays `sourceTransform` exactly over `targetTransform`.
  void Test();
  Handle<RectTransform> sourceTransform;
  Handle<RectTransform> targetTransform;

 private:
  Vector2 PointInCaller() const;
  void ShowGrowth(float growth);

  Vector2 sourcePosition;
  Vector2 targetPosition;
};

}  // namespace tarvil::ui
