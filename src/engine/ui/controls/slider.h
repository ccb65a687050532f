/*
 * Holds a number between two limits and offers it both as itself and as a share of the range. The
 * setters for the value, the share and the limits lead to Set, so that display and signal follow
 * one path. The share is not stored but worked out from the value and the limits on demand.
 */
#pragma once

#include "engine/ui/controls/control.h"

namespace tarvil::inline engine {

/// A value in a range, set by dragging. `fill` and `handle` are anchored along their parents to show it.
class Slider : public Control, public IDragHandler {
 public:
  float GetValue() const { return value; }
  void SetValue(float newValue) { Set(newValue, Notify::Yes); }
  void SetValueWithoutNotify(float newValue) { Set(newValue, Notify::No); }
  float GetNormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
  // In a range of 0..4 a share of 0.3 gives 1.2, which Set turns into 1 under `wholeNumbers`.
  void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

  float GetMinValue() const { return minValue; }
  float GetMaxValue() const { return maxValue; }
  void SetMinValue(float min) { SetRange(min, maxValue); }
  void SetMaxValue(float max) { SetRange(minValue, max); }
  // Ends in SetValue, so a narrower range may change the value and signal it.
  void SetRange(float min, float max);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool UsesDragThreshold() const override { return false; }

  bool wholeNumbers = false;
  bool vertical = false;
  Handle<RectTransform> fill;
  Handle<RectTransform> handle;
  SignalFloat onValueChanged;

 protected:
  void OnEnable() override;

 private:
  void Set(float newValue, Notify notify);
  void ShowValue();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
};

}  // namespace tarvil::inline engine
