#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas/geometry.h"

namespace tarvil::inline engine {

class UiComponent;

/// The rectangle of an interface object, placed by anchors in its parent's. A new one fills its parent.
///
/// Lengths are canvas units, y up, and the object's local origin is the pivot. World space is window pixels, so
/// `sceneObject->GetPosition()` is a point on the screen. Scale and rotation are the scene object's.
class RectTransform final : public Component, public PositionDriver {
 public:
  /// The object's rectangle, added when it has none.
  static Handle<RectTransform> Of(const Handle<SceneObject>& object);
  static RectTransform* Find(const SceneObject& object);

  Vector2 GetAnchorMin() const { return anchorMin; }
  Vector2 GetAnchorMax() const { return anchorMax; }
  Vector2 GetPivot() const { return pivot; }
  void SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax); }
  void SetAnchorMax(Vector2 value) { SetAnchors(anchorMin, value); }
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);

  /// From the anchors to the pivot.
  Vector2 GetAnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vector2 value);
  /// The size beyond the space between the anchors: simply the size, when they are together.
  Vector2 GetSizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 value);
  /// From the lower left anchor to that corner, and from the upper right anchor to that one.
  Vector2 GetOffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vector2 GetOffsetMax() const { return GetOffsetMin() + sizeDelta; }
  void SetOffsetMin(Vector2 value) { SetOffsets(value, GetOffsetMax()); }
  void SetOffsetMax(Vector2 value) { SetOffsets(GetOffsetMin(), value); }
  void SetOffsets(Vector2 min, Vector2 max);

  /// The actual size, whatever the anchors.
  Vector2 GetSize() const { return size; }
  float GetWidth() const { return size.x; }
  float GetHeight() const { return size.y; }
  void SetSize(Vector2 value);
  void SetWidth(float value) { SetLength(kHorizontal, value); }
  void SetHeight(float value) { SetLength(kVertical, value); }

  /// In the object's own space.
  Rect GetRect() const { return {-size * pivot, size}; }
  /// The bounds in window pixels.
  Rect ScreenRect() const;
  /// Lower left, upper left, upper right, lower right.
  std::array<Vector2, 4> ScreenCorners() const;
  Vector2 ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  Handle<RectTransform> GetParentRect() const { return parentRect; }

  // Layout.

  /// What its text, layout group or layout element would like; the height is for the present width.
  float PreferredWidth();
  float PreferredHeight();
  /// Lays this subtree out at once. `Canvas::ForceUpdate` does so for everything that has changed.
  void ForceLayout();
  void MarkLayoutDirty();

  /// The size that it was given, which it asks a row or column for; 0 on an axis leaves that to its content.
  Vector2 GetWantedSize() const { return wantedSize; }
  void SetWantedSize(Vector2 value);
  /// Its share of the spare length of the row or column that it is in.
  float GetGrow() const { return grow; }
  void SetGrow(float value);

  // For the toolkit.

  /// Puts it `offset` from the parent's left or top edge. Like `FitLength`, this leaves the wanted size alone.
  void PlaceInParent(Axis axis, float offset, float length);
  void FitLength(Axis axis, float length);
  /// The interface components of the object, enabled or not; some may be destroyed.
  std::span<const Handle<UiComponent>> Parts();
  void ForgetParts() { partsKnown = false; }

  Vector3 DrivenPosition() const override;
  void DriveTo(Vector3 localPosition) override;

 private:
  friend class LayoutQueue;

  void OnAttached() override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnAncestryChanged() override;

  void SetLength(Axis axis, float length);
  void AdoptParent();
  Vector2 AnchorSpan() const;
  Vector2 AnchorPoint() const;
  void Resolve(bool pivotMoved = false);

  Vector2 anchorMin{0};
  Vector2 anchorMax{1};
  Vector2 pivot{0.5f};
  Vector2 anchoredPosition{0};
  Vector2 sizeDelta{0};
  Vector2 wantedSize{0};
  float grow = 0;

  Vector2 size{0};
  Handle<RectTransform> parentRect;
  std::vector<Handle<UiComponent>> parts;
  bool partsKnown = false;
  bool isQueued = false;
};

}  // namespace tarvil::inline engine
