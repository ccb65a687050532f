/*
 * Works out a rectangle's actual size and position from its anchors, pivot, anchored position and
 * size delta. Setters store a value and, where the size or the pivot is affected, call `Resolve`,
 * which reads the parent's stored size, informs the object's parts and goes on to the child
 * rectangles. The position is not stored: `DrivenPosition` computes it on request, and setters
 * only invalidate the placement. Wanted size and grow are wishes for layout, and changing them
 * queues the rectangle through `MarkLayoutDirty`.
 */
#include "engine/ui/canvas/rect_transform.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout_queue.h"

namespace tarvil::inline engine {

Handle<RectTransform> RectTransform::Of(const Handle<SceneObject>& object) {
  if (RectTransform* rect = Find(*object)) return rect;
  return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const SceneObject& object) {
  for (const auto& component : object.ComponentSpan()) {
    if (auto* rect = dynamic_cast<RectTransform*>(component.get())) return rect;
  }
  return nullptr;
}

void RectTransform::OnAttached() {
  sceneObject->SetPositionDriver(this);
  // Children that had a rectangle before this one found no parent rectangle, so they look again
  // below.
  OnAncestryChanged();
  for (const auto& child : sceneObject->ChildSpan()) {
    if (RectTransform* rect = Find(*child)) rect->OnAncestryChanged();
  }
}

void RectTransform::OnCreate() {
  AdoptParent();
  MarkLayoutDirty();
}

void RectTransform::OnDestroy() {
  if (sceneObject) sceneObject->SetPositionDriver(nullptr);
}

void RectTransform::OnAncestryChanged() {
  // Adoption goes before the lookup, so that a rectangle just added to the parent is the one
  // found. Without any, the anchor span is zero and the size is simply `sizeDelta`.
  if (sceneObject->IsActiveInHierarchy()) AdoptParent();
  const auto parent = sceneObject->GetParent();
  parentRect = parent ? Find(*parent) : nullptr;
  Resolve();
}

// An object that merely groups others inside a canvas needs no `rect` in the scene file.
void RectTransform::AdoptParent() {
  const auto parent = sceneObject->GetParent();
  if (parent && !Find(*parent) && parent->GetComponentInParent<Canvas>()) parent->AddComponent<RectTransform>();
}

// Position and delta are kept but now count from the new anchors: in a parent 200 wide, a delta of
// -40 means 160 with anchors 0 to 1, and -40 with anchors together.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (anchorMin == min && anchorMax == max) return;
  anchorMin = min;
  anchorMax = max;
  Resolve();
}

void RectTransform::SetPivot(Vector2 value) {
  // The size stays the same, but `GetRect` and the children's anchor points shift, so the update
  // is forced.
  if (std::exchange(pivot, value) != value) Resolve(true);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  // The size does not depend on the position, so nothing needs resolving.
  if (std::exchange(anchoredPosition, value) != value) sceneObject->InvalidatePlacement();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (value[axis] == sizeDelta[axis]) continue;
    // Only with the anchors together is the delta a size, and so a wish that layout can use.
    if (anchorMin[axis] == anchorMax[axis]) wantedSize[axis] = value[axis];
    sizeDelta[axis] = value[axis];
    Resolve();
    MarkLayoutDirty();
  }
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // The delta goes first, because the position is computed from the new `sizeDelta`. Offsets 10
  // and -30 with pivot 0.5 give delta -40 and position -10.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::SetSize(Vector2 value) {
  SetWidth(value.x);
  SetHeight(value.y);
}

void RectTransform::SetLength(Axis axis, float length) {
  if (std::exchange(wantedSize[axis], length) != length) MarkLayoutDirty();
  FitLength(axis, length);
}

void RectTransform::SetWantedSize(Vector2 value) {
  if (std::exchange(wantedSize, value) != value) MarkLayoutDirty();
}

void RectTransform::SetGrow(float value) {
  if (std::exchange(grow, value) != value) MarkLayoutDirty();
}

void RectTransform::FitLength(Axis axis, float length) {
  // The reverse of the sum in `Resolve`: a length of 150 over an anchor span of 200 is a delta of
  // -50.
  const float delta = length - AnchorSpan()[axis];
  if (std::exchange(sizeDelta[axis], delta) != delta) Resolve();
}

void RectTransform::PlaceInParent(Axis axis, float offset, float length) {
  const bool fromLeft = axis == kHorizontal;
  anchorMin[axis] = anchorMax[axis] = fromLeft ? 0 : 1;
  // With y up, the top edge is anchor 1 and offsets count downwards. Offset 10, length 40 and
  // pivot 0.5 give -10 - 20 = -30, so the rectangle reaches from 10 to 50 below the parent's top.
  anchoredPosition[axis] = fromLeft ? offset + length * pivot.x : -offset - length * (1 - pivot.y);
  sizeDelta[axis] = length;
  Resolve();
}

Vector2 RectTransform::AnchorSpan() const {
  return parentRect ? parentRect->size * (anchorMax - anchorMin) : Vector2(0);
}

Vector2 RectTransform::AnchorPoint() const {
  if (!parentRect) return Vector2(0);
  // Measured from the parent's pivot, its local origin: with pivot 0.5 in a parent 200 wide,
  // anchors at 1 give 100, the right edge.
  return parentRect->size * (anchorMin + (anchorMax - anchorMin) * pivot - parentRect->pivot);
}

void RectTransform::Resolve(bool pivotMoved) {
  // Done before the early return, since the anchor point can move while the size stays the same.
  sceneObject->InvalidatePlacement();
  const Vector2 newSize = AnchorSpan() + sizeDelta;
  // The new size is stored before parts and children are called, because they read it. An
  // unchanged size ends the descent here.
  if (std::exchange(size, newSize) == newSize && !pivotMoved) return;

  for (const auto& part : Parts()) {
    if (part) part->OnRectChanged();
  }
  for (const auto& child : sceneObject->ChildSpan()) {
    if (RectTransform* rect = Find(*child)) rect->Resolve();
  }
}

Vector3 RectTransform::DrivenPosition() const { return {AnchorPoint() + anchoredPosition, 0}; }

// The inverse of `DrivenPosition`; depth is dropped.
void RectTransform::DriveTo(Vector3 localPosition) { SetAnchoredPosition(Vector2(localPosition) - AnchorPoint()); }

Rect RectTransform::ScreenRect() const { return PlaneTransform(sceneObject->LocalToWorld()).Bounds(GetRect()); }

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
  const PlaneTransform plane(sceneObject->LocalToWorld());
  const Vector2 min = GetRect().min;
  const Vector2 max = GetRect().Max();
  return {plane.Apply(min), plane.Apply({min.x, max.y}), plane.Apply(max), plane.Apply({max.x, min.y})};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  // A plane that cannot be undone gives the pivot, (0, 0), whereas `ContainsScreenPoint` answers
  // false for it.
  return PlaneTransform(sceneObject->LocalToWorld()).Undo(screenPoint).value_or(Vector2(0));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  const auto local = PlaneTransform(sceneObject->LocalToWorld()).Undo(screenPoint);
  return local && GetRect().Contains(*local);
}

std::span<const Handle<UiComponent>> RectTransform::Parts() {
  // The list is built once and reused until `ForgetParts` clears the flag, as a newly attached
  // `UiComponent` does.
  if (std::exchange(partsKnown, true)) return parts;
  parts.clear();
  for (const auto& component : sceneObject->ComponentSpan()) {
    if (auto* part = dynamic_cast<UiComponent*>(component.get())) parts.emplace_back(part);
  }
  return parts;
}

float RectTransform::PreferredWidth() { return ContentWish(*this, kHorizontal).preferred; }

float RectTransform::PreferredHeight() { return ContentWish(*this, kVertical).preferred; }

void RectTransform::ForceLayout() { LayoutQueue::RebuildTree(*this); }

void RectTransform::MarkLayoutDirty() {
  if (sceneObject && sceneObject->IsActiveInHierarchy()) World::System<LayoutQueue>().Add(*this);
}

}  // namespace tarvil::inline engine
