/*
 * Plays queued texts through two elements that take turns. `AddText` fills the queue and starts
 * `Run` if it is idle; each pass of `Run` takes a text, rolls it in over the current one, and
 * holds it for `showTime`. Elements not on show wait in `elements`.
 */
#include "battle/hud/feed/reel_label.h"

#include "engine/async/waits.h"

namespace tarvil::battle {

using Direciton = ReelLabel::Direciton;

TARVIL_ENUM(Direciton, Up, Down)
TARVIL_REFLECT(ReelLabelElement, Component) { TARVIL_FIELDS(onTextChanged, onAlphaChanged); }
TARVIL_REFLECT(ReelLabel, Component) {
  TARVIL_FIELDS(rollTime, showTime, direciton, element1, element2);
  TARVIL_METHODS(AddText);
}

RectTransform& ReelLabelElement::GetRectTransform() {
  if (!rectTransform) rectTransform = RectTransform::Of(sceneObject);
  return *rectTransform;
}

void ReelLabel::OnCreate() {
  Free(element1);
  Free(element2);
}

void ReelLabel::AddText(const String& text) {
  queue.push_back(text);
  // A run in progress picks the new text up by itself; a second one would fight over the same two
  // elements.
  if (animation.IsDone()) animation = Run();
}

Task<> ReelLabel::Run() {
  // For a single text the first pass fades it in, the second finds the queue empty and fades it
  // out, and then both handles are null and the loop ends.
  for (TakeNextText(); currentElement || nextElement; TakeNextText()) {
    for (float elapsed = Time::Delta(); elapsed < rollTime; elapsed += Time::Delta()) {
      ShowRoll(elapsed / rollTime);
      co_await NextFrame();
    }
    ShowRoll(1);
    if (currentElement) Free(currentElement);
    currentElement = std::exchange(nextElement, nullptr);
    if (currentElement) co_await Delay(showTime);
  }
}

void ReelLabel::TakeNextText() {
  if (queue.empty()) return;
  const String text = std::move(queue.front());
  queue.pop_front();
  if (elements.empty()) return;

  nextElement = elements.back();
  elements.pop_back();
  nextElement->sceneObject->Show();
  // Clears the turn and alpha left from the element's last use.
  Turn(*nextElement, 0);
  nextElement->SetAlpha(1);
  nextElement->SetText(text);
}

void ReelLabel::ShowRoll(float progress) {
  if (currentElement && nextElement) {
    Turn(*currentElement, progress);
    // At a progress of 0.25 the old face is at 0.25 and the new one at -0.75, so they stay one
    // step apart.
    Turn(*nextElement, progress - 1);
  } else if (currentElement) {
    currentElement->SetAlpha(1 - progress);
  } else {
    nextElement->SetAlpha(progress);
  }
}

void ReelLabel::Turn(ReelLabelElement& element, float state) const {
  constexpr float kEdgeOn = 90;
  if (direciton == Direciton::Down) state = -state;
  RectTransform& rect = element.GetRectTransform();
  // With a height of 40, state 1 means 20 units up and turned 90 degrees.
  rect.SetAnchoredPosition({0, state * rect.GetHeight() / 2});
  element.sceneObject->SetLocalEulerAngles({state * kEdgeOn, 0, 0});
}

void ReelLabel::Free(const Handle<ReelLabelElement>& element) {
  elements.push_back(element);
  element->sceneObject->Hide();
}

}  // namespace tarvil::battle
