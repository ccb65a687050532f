#include "ui/lists/scroller_snap.h"

#include "core/common/extensions.h"
#include "engine/async/time.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas/canvas.h"

namespace tarvil::ui {

TARVIL_ENUM(ScrollerSnap::Direction, Horizontal, Vertical)

TARVIL_REFLECT(ScrollerSnap, Component) {
  TARVIL_FIELDS(direction, selector, OnSelect, OnSelectAfteAnimation);
  TARVIL_METHODS(OnSetFocusToTab, OnSetFocusToTabForce, OnNext, OnPrevious);
}

TARVIL_REFLECT(ScaleAfterFocus, Component) { TARVIL_METHODS(SetFocus, SetFocusAfterAnimation); }
TARVIL_REFLECT(ScrollRectNoScroll, ScrollView) {}

namespace {

/// The pull waits until a fling is slower than this.
constexpr float kSnapSpeed = 200;
/// Times the frame's length, the share of its distance from the target that the content keeps.
constexpr float kKeptPerSecond = 10;
constexpr float kFocusScale = 1.1f;

}  // namespace

void ScrollerSnap::OnStart() { Canvas::ForceUpdate(); }

void ScrollerSnap::OnEndDrag(const PointerEvent&) {
  pointerDown = false;
  isWaitAnimation = true;
  selectMove = nullptr;
  if (const auto closest = FindClosest()) OnSetFocusToTab(closest->sceneObject);
}

void ScrollerSnap::OnSetFocusToTab(Handle<SceneObject> press) {
  selectMove = press;
  OnSelect.Invoke(press);
}

void ScrollerSnap::OnSetFocusToTabForce(Handle<SceneObject> item) {
  selectMove = std::move(item);
  Canvas::ForceUpdate();
  PlaceContent(CalcTargetPoint());
  View()->onValueChanged.Invoke(Vector2(0));
}

void ScrollerSnap::OnNext() {
  if (selectMove) OnSetFocusToTab(Extensions::GetNextElement(Content()->Children(), selectMove));
}

void ScrollerSnap::OnPrevious() {
  if (selectMove) OnSetFocusToTab(Extensions::GetPreviousElement(Content()->Children(), selectMove));
}

void ScrollerSnap::OnUpdate() {
  if (pointerDown) selectMove = nullptr;
  if (!selectMove || glm::length(View()->GetVelocity()) >= kSnapSpeed) return;

  PlaceContent(Lerp(CalcTargetPoint(), Content()->GetPosition(), kKeptPerSecond * Time::Delta()));
  if (!std::exchange(isWaitAnimation, false)) return;
  Log::Info("Invoke");
  OnSelectAfteAnimation.Invoke(Handle(selectMove));
}

void ScrollerSnap::PlaceContent(Vector3 position) const {
  View()->StopMovement();
  if (position != Content()->GetPosition()) Content()->SetPosition(position);
}

Handle<RectTransform> ScrollerSnap::FindClosest() const {
  const Vector2 point(selector->sceneObject->GetPosition());
  for (const auto& child : Content()->ChildSpan()) {
    RectTransform* rect = RectTransform::Find(*child);
    // A hidden child still has the place that the layout has since given to another.
    if (rect && child->IsActiveSelf() && rect->ContainsScreenPoint(point)) return rect;
  }
  return nullptr;
}

Vector3 ScrollerSnap::CalcTargetPoint() const {
  const Vector3 offset = selectMove->GetPosition() - selector->sceneObject->GetPosition();
  return Content()->GetPosition() - offset * (direction == Direction::Horizontal ? kRight : kUp);
}

void ScaleAfterFocus::SetFocus(Handle<SceneObject> /*focus*/) {
  for (const auto& child : GetComponent<ScrollView>()->content->sceneObject->ChildSpan()) {
    child->SetLocalScale(Vector3(1));
  }
}

void ScaleAfterFocus::SetFocusAfterAnimation(Handle<SceneObject> focus) { focus->SetLocalScale(Vector3(kFocusScale)); }

}  // namespace tarvil::ui
