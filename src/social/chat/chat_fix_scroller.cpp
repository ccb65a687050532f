/*
 * Holds a message list at its newest end, where the content's y is 0. OnScroll notes whether the
 * list is near enough to that end, and only then does OnAddMessange offset the content for a new
 * row and start the glide back.
 */
#include "social/chat/chat_fix_scroller.h"

#include "engine/async/waits.h"

namespace tarvil::social {

TARVIL_REFLECT(ChatFixScrollRect, ScrollView) { type.Property<&Self::IsDrag>("isDrag"); }

TARVIL_REFLECT(ChatFixScroller, Component) {
  TARVIL_FIELDS(rootMessanges, verticalLayoutGroup, scrollRect, minFixOffset);
  TARVIL_METHODS(OnScroll, OnAddMessange);
}

void ChatFixScroller::OnScroll() { isFix = std::abs(rootMessanges->GetAnchoredPosition().y) < minFixOffset; }

void ChatFixScroller::OnEnable() {
  scrollRect->Shift(-rootMessanges->GetAnchoredPosition());
  isFix = true;
}

void ChatFixScroller::OnAddMessange(Handle<SceneObject> row) {
  if (!isFix || !row) return;
  // From 0, a row 120 high with a spacing of 10 puts the content at -130, which the glide makes up
  // in about 0.26 seconds.
  scrollRect->Shift({0, -(RectTransform::Of(row)->GetHeight() + verticalLayoutGroup->GetSpacing())});
  // A glide still running would move the content as well and double the speed.
  StopAllRoutines();
  GlideToEnd();
}

Routine ChatFixScroller::GlideToEnd() {
  constexpr float kUnitsPerSecond = 500;
  while (!scrollRect->IsDrag()) {
    const float hidden = -rootMessanges->GetAnchoredPosition().y;
    const float step = kUnitsPerSecond * Time::Delta();
    scrollRect->Shift({0, std::clamp(hidden, 0.0f, step)});
    if (hidden <= step) break;
    co_await NextFrame();
  }
}

}  // namespace tarvil::social
