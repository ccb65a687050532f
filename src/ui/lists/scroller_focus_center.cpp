#include "ui/lists/scroller_focus_center.h"

#include "core/common/extensions.h"
#include "engine/async/time.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas/canvas.h"

namespace tarvil::ui {

TARVIL_REFLECT(ScrollerFocusCenter, Component) {
  TARVIL_FIELDS(content, selector, speedMode, startScaleItem, focusScaleItem, startAlpha, focusAlpha);
  TARVIL_METHODS(Init, SetTarget, OnNext, OnPrevious);
  type.Defaults("Init", List<Handle<SceneObject>>());
  type.Defaults("SetTarget", false);
}

namespace {

using IFocusListener = ScrollerFocusCenter::IFocusListener;

void Tell(const Handle<SceneObject>& item, void (IFocusListener::*notice)()) {
  if (!item) return;
  if (const auto listener = item->GetComponent<IFocusListener>()) ((*listener).*notice)();
}

}  // namespace

void ScrollerFocusCenter::Init(List<Handle<SceneObject>> items) {
  children = items.IsNull() ? content->Children() : std::move(items);
  for (const Handle<SceneObject>& child : children) {
    child->SetLocalScale(startScaleItem);
    SetAlphaCanvasGroup(child, startAlpha);
    Tell(child, &IFocusListener::OnUnfocusScroller);
  }
}

void ScrollerFocusCenter::SetTarget(Handle<SceneObject> target, bool force) {
  Tell(focusTransform, &IFocusListener::OnUnfocusScroller);
  oldTransform = std::exchange(focusTransform, target);
  // Chosen twice in a row, it would be grown and shrunk at once.
  if (force || oldTransform == target) oldTransform = nullptr;
  Tell(target, &IFocusListener::OnFocusScroller);
  OnSwitchFocus(target);

  Canvas::ForceUpdate();
  const Vector3 offset = content->InverseTransformPoint(selector->sceneObject->GetPosition()) -
                         content->InverseTransformPoint(focusTransform->GetPosition());
  targetPoint = content->GetLocalPosition() + offset * kUp;
  if (force) Approach(1);
}

void ScrollerFocusCenter::OnNext() {
  if (EnsureFocus()) SetTarget(Extensions::GetNextElement(children, focusTransform));
}

void ScrollerFocusCenter::OnPrevious() {
  if (EnsureFocus()) SetTarget(Extensions::GetPreviousElement(children, focusTransform));
}

bool ScrollerFocusCenter::EnsureFocus() {
  if (!focusTransform && !children.empty()) focusTransform = children.First();
  return static_cast<bool>(focusTransform);
}

void ScrollerFocusCenter::SetAlphaCanvasGroup(const Handle<SceneObject>& tr, float alpha) {
  if (const auto group = tr->GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
}

void ScrollerFocusCenter::OnUpdate() { Approach(Time::Delta() * speedMode); }

void ScrollerFocusCenter::Approach(float share) {
  if (focusTransform) {
    View()->StopMovement();
    content->SetLocalPosition(Lerp(content->GetLocalPosition(), targetPoint, share));
    focusTransform->SetLocalScale(Lerp(focusTransform->GetLocalScale(), focusScaleItem, share));
    SetAlphaCanvasGroup(focusTransform, focusAlpha);
  }
  if (oldTransform) {
    oldTransform->SetLocalScale(Lerp(oldTransform->GetLocalScale(), startScaleItem, share));
    SetAlphaCanvasGroup(oldTransform, startAlpha);
  }
}

}  // namespace tarvil::ui
