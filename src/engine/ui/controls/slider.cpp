/*
 * Turns a pointer position into a value within limits and shows that value by moving anchors. A
 * press or drag becomes a share of the track, the share becomes a value, and Set rounds, clamps,
 * shows and announces it. Until the slider is in a scene, Set merely stores the number as given,
 * so OnEnable passes it through Set again, without a signal.
 */
#include "engine/ui/controls/slider.h"

namespace tarvil::inline engine {
namespace {

void AnchorAlong(RectTransform& rect, Axis axis, float from, float to) {
  Vector2 min = rect.GetAnchorMin();
  Vector2 max = rect.GetAnchorMax();
  min[axis] = from;
  max[axis] = to;
  rect.SetAnchors(min, max);
}

}  // namespace

TARVIL_REFLECT(Slider, Control) {
  TARVIL_FIELDS(wholeNumbers, vertical, fill, handle, onValueChanged);
  TARVIL_STORED_PROPERTIES(MinValue, MaxValue, Value);
  TARVIL_PROPERTIES(NormalizedValue);
  TARVIL_METHODS(SetValue, SetValueWithoutNotify);
}

void Slider::OnEnable() {
  Control::OnEnable();
  Set(value, Notify::No);
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  SetValue(value);
}

void Slider::Set(float newValue, Notify notify) {
  if (!IsInScene()) {
    value = newValue;
    return;
  }
  // Rounding comes before clamping, so a fractional limit wins: in 0..2.5, 2.7 rounds to 3 and
  // ends as 2.5.
  const bool changed = Change(value, Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue));
  ShowValue();
  if (changed && notify == Notify::Yes) onValueChanged.Invoke(GetValue());
}

void Slider::ShowValue() {
  const Axis axis = vertical ? kVertical : kHorizontal;
  const float share = GetNormalizedValue();
  if (fill) AnchorAlong(*fill, axis, 0, share);
  if (handle) AnchorAlong(*handle, axis, share, share);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!AcceptsInput()) return;
  const Handle<RectTransform> moving = handle ? handle : fill;
  // The parent is the track, because the anchors that ShowValue sets are shares of the parent's
  // rectangle.
  const auto track = moving ? moving->GetParentRect() : GetRectTransform();
  const Axis axis = vertical ? kVertical : kHorizontal;
  const Rect range = track->GetRect();
  SetNormalizedValue(InverseLerp(range.min[axis], range.Max()[axis], track->ScreenToLocal(event.position)[axis]));
}

}  // namespace tarvil::inline engine
