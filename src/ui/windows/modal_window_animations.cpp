/*
 * Moves, scales and fades a window's frame over a set time. Show and Hide start the background's
 * fade and leave it running beside the frame's own motion, which is what the returned task waits
 * for, so both are given the same duration. The growing animation keeps the frame's resting place
 * and the caller's point from Show for the Hide that follows.
 */
#include "ui/windows/modal_window_animations.h"

#include "engine/async/waits.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(TimedModalWindowAnimation, ModalWindowAnimation) { TARVIL_FIELDS(showTime, hideTime, modalWindow); }
TARVIL_REFLECT(ModalWindowAnimationMove, TimedModalWindowAnimation) {}

TARVIL_REFLECT(ModalWindowAnimationRect, TimedModalWindowAnimation) {
  TARVIL_FIELDS(sourceTransform, targetTransform);
  TARVIL_METHODS(Test);
}

namespace {

/// None when `space` is missing or has no extent on the screen.
std::optional<Rect> RectInSpace(const RectTransform& rect, const Handle<RectTransform>& space) {
  if (!space) return std::nullopt;
  const PlaneTransform plane(space->sceneObject->LocalToWorld());
  const auto corners = rect.ScreenCorners();
  const auto lowerLeft = plane.Undo(corners[0]);
  const auto upperRight = plane.Undo(corners[2]);
  if (!lowerLeft || !upperRight) return std::nullopt;
  return Rect{*lowerLeft, *upperRight - *lowerLeft};
}

}  // namespace

Task<> TimedModalWindowAnimation::Interpolate(float duration, Callback<float> apply) {
  // The first step already counts a frame's time: with frames of 0.1 seconds and a duration of
  // 0.25 the steps are 0.4, 0.8 and then 1. A duration of 0 skips the loop, and so the division,
  // and goes straight to 1.
  for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
    apply(elapsed / duration);
    co_await NextFrame();
  }
  apply(1);
}

void TimedModalWindowAnimation::FadeBackground(float from, float to, float duration) {
  Interpolate(duration,
              [this, from, to](float progress) { modalWindow->SetBackgroundColorAlpha(Lerp(from, to, progress)); });
}

Task<> ModalWindowAnimationMove::Show() {
  FadeBackground(0, 1, showTime);
  return Slide(-OffScreenDistance(), 0, showTime);
}

Task<> ModalWindowAnimationMove::Hide() {
  FadeBackground(1, 0, hideTime);
  return Slide(0, OffScreenDistance(), hideTime);
}

float ModalWindowAnimationMove::OffScreenDistance() const {
  return modalWindow->GetRectTransform()->GetWidth() + modalWindow->frameContentRoot->GetSizeDelta().x / 2;
}

Task<> ModalWindowAnimationMove::Slide(float fromX, float toX, float duration) {
  const Handle<RectTransform> frame = modalWindow->frameRoot;
  const float y = frame->GetAnchoredPosition().y;
  return Interpolate(duration, [=](float progress) {
    frame->SetAnchoredPosition({Lerp(fromX, toX, glm::smoothstep(0.0f, 1.0f, progress)), y});
  });
}

Task<> ModalWindowAnimationRect::Show() {
  // The resting place comes first, because PointInCaller reads it and falls back on it, and the
  // first growth step runs inside the call of Interpolate.
  sourcePosition = modalWindow->frameRoot->GetAnchoredPosition();
  targetPosition = PointInCaller();
  FadeBackground(0, 1, showTime);
  return Interpolate(showTime, {this, &ModalWindowAnimationRect::ShowGrowth});
}

Task<> ModalWindowAnimationRect::Hide() {
  FadeBackground(1, 0, hideTime);
  co_await Interpolate(hideTime, [this](float progress) { ShowGrowth(1 - progress); });
  // The next Show takes its resting place from the frame, so leaving it shrunk at the caller would
  // make that point the new resting place.
  modalWindow->frameRoot->SetAnchoredPosition(sourcePosition);
  modalWindow->frameRoot->sceneObject->SetLocalScale(Vector3(1));
}

Vector2 ModalWindowAnimationRect::PointInCaller() const {
  if (!modalWindow->callerTransform) return sourcePosition;
  const Handle<RectTransform> parent = modalWindow->frameRoot->GetParentRect();
  const auto caller = RectInSpace(*modalWindow->callerTransform, parent);
  const auto frame = RectInSpace(*modalWindow->frameRoot, parent);
  if (!caller || !frame) return sourcePosition;

  // With a frame from 100 to 500 and a resting x of 200, relative is 0.25; a caller from 40 with a
  // width of 80 then gives 60.
  const Vector2 relative(InverseLerp(frame->min.x, frame->Max().x, sourcePosition.x),
                         InverseLerp(frame->min.y, frame->Max().y, sourcePosition.y));
  return caller->min + relative * caller->size;
}

void ModalWindowAnimationRect::ShowGrowth(float growth) {
  modalWindow->frameRoot->SetAnchoredPosition(Lerp(targetPosition, sourcePosition, growth));
  modalWindow->frameRoot->sceneObject->SetLocalScale(Vector3(growth));
  modalWindow->SetContentColorAlpha(growth);
}

void ModalWindowAnimationRect::Test() {
  const Handle<RectTransform> parent = sourceTransform->GetParentRect();
  const auto target = RectInSpace(*targetTransform, parent);
  if (!target) return;
  sourceTransform->SetSize(target->size);
  // Measured after the resize, which can move the lower left corner.
  const Vector2 corner = RectInSpace(*sourceTransform, parent).value().min;
  sourceTransform->SetAnchoredPosition(sourceTransform->GetAnchoredPosition() + target->min - corner);
}

}  // namespace tarvil::ui
