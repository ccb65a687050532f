/*
 * Fits canvases to the window and sets what canvases, groups and masks do to the state that the
 * objects under them inherit. A canvas is listed in `CanvasSystem` from `OnEnable` to `OnDisable`,
 * and is refitted on each of that system's updates.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/reflect/reflect.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas_system.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(Canvas, UiComponent) {
  TARVIL_FIELDS(order, referenceResolution);
  TARVIL_METHODS(SetSortingOrder);
}

TARVIL_REFLECT(CanvasGroup, UiComponent) {
  TARVIL_FIELDS(alpha, interactable, blocksInput);
  TARVIL_METHODS(SetAlpha, SetInteractable, SetBlocksInput);
}

TARVIL_REFLECT(RectMask, UiComponent) {}

void Canvas::ForceUpdate() { CanvasSystem::Get().Update(); }

Handle<Canvas> Canvas::Outer() const {
  const auto parent = sceneObject->GetParent();
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

float Canvas::GetScaleFactor() const {
  if (const auto outer = Outer()) return outer->GetScaleFactor();
  // The smaller ratio lets the whole reference fit: a 1920x720 window with a 1280x720 reference
  // gives 1.5 and 1, so 1. The lower bound of one pixel keeps the scale from becoming zero, as
  // `FitToScreen` divides by it.
  const Vector2 ratio = glm::max(Screen::Size(), Vector2(1)) / referenceResolution;
  return std::min(ratio.x, ratio.y);
}

int32_t Canvas::TotalOrder() const {
  const auto outer = Outer();
  // Orders add up through the nesting: 2 inside 10 gives 12.
  return order + (outer ? outer->TotalOrder() : 0);
}

void Canvas::FitToScreen() {
  const bool covered = std::exchange(coversScreen, !Outer());
  // A canvas that stays nested keeps its own rectangle; only the change from outermost to nested
  // resets it, once.
  if (!coversScreen && !covered) return;

  // One that has been moved into another canvas fills its new parent.
  const float scale = coversScreen ? GetScaleFactor() : 1;
  const Vector2 pixels = coversScreen ? Screen::Size() : Vector2(0);
  const auto rect = GetRectTransform();
  rect->SetAnchors(Vector2(0), Vector2(coversScreen ? 0 : 1));
  rect->SetPivot(Vector2(0.5f));
  rect->SetSizeDelta(pixels / scale);
  rect->SetAnchoredPosition(pixels * 0.5f);
  sceneObject->SetLocalScale(Vector3(scale));
}

void Canvas::Affect(Inherited& state) const {
  if (IsDrawnInPlace()) return;
  state.clip = {Vector2(0), Screen::Size()};
  state.canvasScale = GetScaleFactor();
}

void Canvas::OnEnable() {
  UiComponent::OnEnable();
  FitToScreen();
  CanvasSystem::Get().Add(*this);
}

void Canvas::OnDisable() { CanvasSystem::Get().Remove(*this); }

void CanvasGroup::Affect(Inherited& state) const {
  // Groups combine: 0.5 inside 0.5 gives 0.25, and an inner group cannot turn back on what an
  // outer one turned off.
  state.tint.a *= Clamp01(alpha);
  state.interactable &= interactable;
  state.catchesPointer &= blocksInput;
}

void RectMask::Affect(Inherited& state) const {
  state.clip = Intersection(state.clip, GetRectTransform()->ScreenRect());
}

}  // namespace tarvil::inline engine
