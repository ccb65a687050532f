#pragma once

#include "engine/assets/asset.h"
#include "engine/async/task.h"
#include "engine/base/core/observable.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::ui {

/// Counts from the number it shows to each new one.
class AnimatedIntUI : public Component {
 public:
  int32_t GetValue() const { return currentValue; }
  void SetValue(int32_t value) { Count(currentValue, value); }

  /// Units a second, at the least.
  int32_t normalSpeed = 100;
  /// The longest that a counting may take; 0 for no limit.
  float maxTime = 5;
  UniEventInt onValueChanged;
  Signal<> onAnimStart;
  Signal<> onAnimEnd;

 private:
  void OnStart() override { onValueChanged.Invoke(currentValue); }
  Task<> Count(int64_t from, int64_t to);

  int32_t currentValue = 0;
  int modCount = 0;
};

/// Eases a number towards its target, at no more than `m_speed` units a second.
class SmoothValueChangeUI : public Component {
 public:
  float GetTargetValue() const { return targetValue.Get(); }
  void SetTargetValue(float value) { targetValue.Set(value); }
  float GetCurrentValue() const { return currentValue.Get(); }
  void SetCurrentValue(float value) { currentValue.Set(value); }
  float GetSpeed() const { return m_speed; }
  void SetSpeed(float value) { m_speed = value; }
  void Reset();

  float m_speed = 1;
  UniEventFloat onCurrentValueChanged;
  UniEventFloat onTargetValueChanged;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Observable<float> targetValue{0};
  Observable<float> currentValue{0};
  float currentVelocity = 0;
};

class ConverterIntToFloat : public Component {
 public:
  void SetValue(int32_t value) { SetLong(value); }
  void SetLong(int64_t value) { onValueChanged.Invoke(static_cast<float>(value)); }

  SignalFloat onValueChanged;
};

class SceneReferenceToEventString : public Component {
 public:
  void Invoke() { onInvoke.Invoke(sceneReference.ScenePath()); }

  SceneReference sceneReference;
  SignalString onInvoke;
};

}  // namespace tarvil::ui
