/*
 * Turns finished drags into directional signals and can put a rotated model back to its first
 * pose. Drag lengths pass through Scaled before they meet the threshold, so both screen width and
 * frame time count.
 */
#include "ui/gestures/swipe_recognize.h"

#include "engine/async/time.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/render/screen.h"

namespace tarvil::ui {

TARVIL_REFLECT(SwipeRecognize, Component) {
  TARVIL_FIELDS(referenceResolution, pixelDragThreshold, OnLeftRightSwipe, OnRightLeftSwipe, OnUpDownSwipe,
                OnDownUpSwipe, OnDragSwipe);
}

TARVIL_REFLECT(RotatorSwipeDrag, Component) {
  TARVIL_FIELDS(speed);
  TARVIL_METHODS(OnDrag, ReturnDefaultRotate);
}

namespace {

void Report(const Signal<>& swipe, std::string_view name) {
  swipe.Invoke();
  Log::Info("{}", name);
}

}  // namespace

Vector2 SwipeRecognize::Scaled(Vector2 pixels) const {
  // The width scales both axes: 240 pixels on a screen 800 wide become 120, and at 60 frames a
  // second 2.
  return pixels * (referenceResolution / static_cast<float>(Screen::Size().x) * Time::Delta());
}

void SwipeRecognize::OnEndDrag(const PointerEvent& event) {
  const Vector2 back = Scaled(event.pressPosition - event.position);
  // The vector points from the end back to the start, so a positive x means a move to the left.
  // The axes are tested separately, so a diagonal drag can report two swipes.
  if (back.x > pixelDragThreshold) Report(OnLeftRightSwipe, "LeftRightSwipe");
  if (back.x < -pixelDragThreshold) Report(OnRightLeftSwipe, "RightLeftSwipe");
  if (back.y > pixelDragThreshold) Report(OnUpDownSwipe, "OnUpDownSwipe");
  if (back.y < -pixelDragThreshold) Report(OnDownUpSwipe, "OnDownUpSwipe");
}

void RotatorSwipeDrag::ReturnDefaultRotate() {
  // Before OnCreate has run there is no pose to restore.
  if (startQuaternion) sceneObject->SetLocalRotation(*startQuaternion);
}

}  // namespace tarvil::ui
