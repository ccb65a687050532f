#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/input/pointer.h"

namespace tarvil::ui {

/// A slider along a part of a ring. It draws nothing itself. Its angles are degrees, counter-clockwise from the right.
/// It counts its own anchored position into every point, so keep that at zero and place its parent.
class UIArcSlider : public Graphic, public IPressHandler, public IDragHandler {
 public:
  /// A marker on the arc.
  struct ArcPosition {
    float angle = 0;
    SignalVector2 onPositionChange;
  };

  float minValue = 0;
  float maxValue = 0;
  /// The value that a scene file gives; `SetValue` also shows and reports it.
  float m_Value = 0;
  /// Turns the arc's start clockwise.
  float arcRotation = 0;
  float maxAngle = 90;
  float thickness = 30;
  /// From the rectangle's edge to the ring.
  float padding = 0;
  Handle<RectTransform> handleRect;
  /// When set, only a press on this moves the value.
  Handle<SceneObject> handle;
  SignalFloat onValueChanged;
  SignalFloat onAngleChanged;
  List<ArcPosition> points;

  float GetValue() const { return m_Value; }
  /// Not clamped.
  void SetValue(float value);
  /// Places the handle and the markers.
  void UpdateUI();

  float ValueToAngle(float value) const;
  /// An angle beyond the arc gives the nearer bound.
  float AngleToValue(float angle) const;
  Vector2 AngleToPosition(float angle) const;
  /// Along the arc from its start, in 0..360.
  float GetPointAngle(Vector2 localPoint) const;

  bool CatchesPointerAt(Vector2 screenPoint) const override;
  void OnRectChanged() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool UsesDragThreshold() const override { return false; }

 protected:
  void OnEnable() override;

 private:
  float OuterRadius() const;

  bool handleDrag = false;
};

}  // namespace tarvil::ui
