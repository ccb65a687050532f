/*
 * Moves shown numbers over time, raising events as they change, and registers two small
 * converters. `AnimatedIntUI` counts in a coroutine that advances once a frame, while
 * `SmoothValueChangeUI` eases in `OnUpdate` and reports through its two observables.
 */
#include "ui/bindings/value_views.h"

#include "engine/async/waits.h"

namespace tarvil::ui {

TARVIL_REFLECT(AnimatedIntUI, Component) {
  TARVIL_FIELDS(normalSpeed, maxTime, onValueChanged, onAnimStart, onAnimEnd);
  TARVIL_PROPERTIES(Value);
  TARVIL_METHODS(SetValue);
}

TARVIL_REFLECT(SmoothValueChangeUI, Component) {
  TARVIL_FIELDS(m_speed, onCurrentValueChanged, onTargetValueChanged);
  TARVIL_STORED_PROPERTIES(TargetValue, CurrentValue);
  TARVIL_PROPERTIES(Speed);
  TARVIL_METHODS(Reset);
}

TARVIL_REFLECT(ConverterIntToFloat, Component) {
  TARVIL_FIELDS(onValueChanged);
  TARVIL_PROPERTIES(Value);
  TARVIL_METHODS(SetValue);
  // Shares the name, so that a chain can find an overload for a 64-bit number as well.
  type.Method<&Self::SetLong>("SetValue");
}

TARVIL_REFLECT(SceneReferenceToEventString, Component) {
  TARVIL_FIELDS(sceneReference, onInvoke);
  TARVIL_METHODS(Invoke);
}

Task<> AnimatedIntUI::Count(int64_t from, int64_t to) {
  onAnimStart.Invoke();
  // A later `SetValue` raises `modCount`; the older counting then stops after its wait, without
  // `onAnimEnd`.
  const int counting = ++modCount;
  const auto span = static_cast<double>(std::abs(to - from));
  // With the defaults of 100 and 5, a span of 1000 runs at 200 a second, and one of 300 stays at
  // 100.
  const double speed = maxTime > 0 ? std::max<double>(normalSpeed, span / maxTime) : normalSpeed;

  for (double distance = 0; currentValue != to;) {
    // The cap makes the last step land exactly on `to`, which ends the loop.
    distance = std::min(distance + speed * Time::Delta(), span);
    currentValue = static_cast<int32_t>(from + static_cast<int64_t>(to < from ? -distance : distance));
    onValueChanged.Invoke(currentValue);
    co_await NextFrame();
    if (modCount != counting) co_return;
  }
  onAnimEnd.Invoke();
}

void SmoothValueChangeUI::Reset() {
  SetTargetValue(0);
  SetCurrentValue(0);
}

void SmoothValueChangeUI::OnStart() {
  targetValue.Subscribe(this, [this](float value) { onTargetValueChanged.Invoke(value); });
  currentValue.Subscribe(this, [this](float value) { onCurrentValueChanged.Invoke(value); });
}

void SmoothValueChangeUI::OnUpdate() {
  const float step = Time::Delta();
  SetCurrentValue(SmoothDamp(GetCurrentValue(), GetTargetValue(), currentVelocity, step, m_speed, step));
}

}  // namespace tarvil::ui
