#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/input/pointer.h"

namespace tarvil::ui {

/// Reports the drags on its object, and which way a finished one went. A notch of the mouse wheel counts as a swipe
/// that shows what lies that way: up as a swipe down, right as a swipe to the left.
///
/// Lengths are measured as if the screen were `referenceResolution` wide, and then multiplied by the frame's seconds:
/// at 60 frames a second, a threshold of 0.5 is about a thirteenth of the screen's width.
class SwipeRecognize : public Component, public IDragHandler, public IWheelHandler {
 public:
  float referenceResolution = 400;
  float pixelDragThreshold = 10;
  /// The finger ended left of where it began.
  Signal<> OnLeftRightSwipe;
  /// It ended right of there.
  Signal<> OnRightLeftSwipe;
  Signal<> OnUpDownSwipe;
  Signal<> OnDownUpSwipe;
  SignalVector2 OnDragSwipe;

  void OnDrag(const PointerEvent& event) override { OnDragSwipe.Invoke(Scaled(event.delta)); }
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  Vector2 Scaled(Vector2 pixels) const;

  /// A touchpad turns the wheel by fractions of a notch.
  Vector2 wheelTurned{0};
};

/// Turns a model about its vertical axis as a `SwipeRecognize` reports drags.
class RotatorSwipeDrag : public Component {
 public:
  /// Degrees to a unit of drag.
  float speed = 0.1f;

  void OnDrag(Vector2 rotate) { sceneObject->Rotate(-kUp * rotate.x * speed); }
  void ReturnDefaultRotate();

 private:
  void OnCreate() override { startQuaternion = sceneObject->GetLocalRotation(); }

  std::optional<Quaternion> startQuaternion;
};

}  // namespace tarvil::ui
