/*
 * Makes an arc act as a slider. A pointer position becomes an angle along the arc and then a
 * value, and SetValue raises the signals and moves the handle through UpdateUI. Angles along the
 * arc run from 0 to maxAngle; arcRotation is subtracted to place things and added back when a
 * pointer is read.
 */
#include "ui/gestures/ui_arc_slider.h"

#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(UIArcSlider::ArcPosition) { TARVIL_FIELDS(angle, onPositionChange); }

TARVIL_REFLECT(UIArcSlider, Graphic) {
  TARVIL_FIELDS(minValue, maxValue, m_Value, arcRotation, maxAngle, thickness, padding, handleRect, handle,
                onValueChanged, onAngleChanged, points);
  TARVIL_PROPERTIES(Value);
  TARVIL_METHODS(UpdateUI);
}

void UIArcSlider::SetValue(float value) {
  // An unchanged value ends here, so a listener that sets the same value again starts no loop.
  if (!Change(m_Value, value)) return;
  onValueChanged.Invoke(value);
  onAngleChanged.Invoke(ValueToAngle(value));
  UpdateUI();
}

void UIArcSlider::UpdateUI() {
  if (handleRect) handleRect->SetAnchoredPosition(AngleToPosition(ValueToAngle(m_Value)));
  for (const ArcPosition& point : points) point.onPositionChange.Invoke(AngleToPosition(point.angle - arcRotation));
}

void UIArcSlider::OnEnable() {
  Graphic::OnEnable();
  UpdateUI();
}

void UIArcSlider::OnRectChanged() {
  Graphic::OnRectChanged();
  // The radius depends on the rectangle, so the handle has to move with it. While inactive this is
  // left to OnEnable.
  if (IsActiveAndEnabled()) UpdateUI();
}

float UIArcSlider::OuterRadius() const {
  const Vector2 size = GetRectTransform()->GetSize();
  return std::min(size.x, size.y) / 2 - padding;
}

float UIArcSlider::ValueToAngle(float value) const {
  // With a range of 0 to 100, maxAngle 180 and arcRotation 90, the value 50 gives 90 - 90 = 0.
  // GetPointAngle turns that direction back into 90.
  return maxAngle * InverseLerp(minValue, maxValue, value) - arcRotation;
}

float UIArcSlider::AngleToValue(float angle) const {
  if (angle >= 0 && angle <= maxAngle) return Lerp(minValue, maxValue, InverseLerp(0, maxAngle, angle));
  // In the gap the nearer end wins, measured round the circle: with maxAngle 180, an angle of 350
  // gives minValue and 200 gives maxValue.
  return std::abs(DeltaAngle(angle, 0)) < std::abs(DeltaAngle(angle, maxAngle)) ? minValue : maxValue;
}

Vector2 UIArcSlider::AngleToPosition(float angle) const {
  const float radians = glm::radians(angle);
  return Vector2(std::cos(radians), std::sin(radians)) * (OuterRadius() - thickness / 2);
}

float UIArcSlider::GetPointAngle(Vector2 localPoint) const {
  constexpr float kFullTurn = 360;
  const Vector2 offset = localPoint - GetRectTransform()->GetAnchoredPosition();
  return Repeat(arcRotation + glm::degrees(std::atan2(offset.y, offset.x)), kFullTurn);
}

bool UIArcSlider::CatchesPointerAt(Vector2 screenPoint) const {
  const auto point = PlaneTransform(sceneObject->LocalToWorld()).Undo(screenPoint);
  if (!blocksInput || !point) return false;
  const float radius = glm::distance(*point, GetRectTransform()->GetAnchoredPosition());
  // An outer radius of 100 and a thickness of 20 leave a band from 80 to 100; AngleToPosition aims
  // at its middle, 90.
  if (radius > OuterRadius() || radius < OuterRadius() - thickness) return false;

  const auto isOnEnd = [&](float value) {
    return glm::distance(*point, AngleToPosition(ValueToAngle(value))) <= thickness / 2;
  };
  return GetPointAngle(*point) < maxAngle || isOnEnd(minValue) || isOnEnd(maxValue);
}

void UIArcSlider::OnPointerDown(const PointerEvent& event) {
  // With a handle set, a press elsewhere leaves the whole drag without effect. Without one, the
  // press itself already sets the value.
  handleDrag = !handle || event.pressed == handle;
  OnDrag(event);
}

void UIArcSlider::OnDrag(const PointerEvent& event) {
  const auto point = PlaneTransform(sceneObject->LocalToWorld()).Undo(event.position);
  if (handleDrag && point) SetValue(AngleToValue(GetPointAngle(*point)));
}

}  // namespace tarvil::ui
