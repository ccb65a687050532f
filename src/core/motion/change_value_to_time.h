#pragma once

#include "engine/scene/component.h"

namespace tarvil::inline core {

/// Sets the pace of a play.
class ITimeScale {
 public:
  virtual float GetTimeScale() const = 0;
  virtual void SetTimeScale(float value) = 0;

 protected:
  ~ITimeScale() = default;
};

/// Shows a time in 0..1 as some visual property.
class ITime : public Component, public ITimeScale {
 public:
  float GetTimeScale() const override { return timeScale; }
  void SetTimeScale(float value) override { timeScale = value; }

  virtual float GetTime() const { return time; }
  /// Clamps it, and shows it, or its opposite when `isReverce`.
  virtual void SetTime(float value);
  /// Just short of 1, where a looping clip would be back at its start.
  virtual float GetMaxValue() const { return 0.999f; }
  virtual float GetMinValue() const { return 0; }

  virtual void ChangeValue(float value) = 0;

  bool isReverce = false;

 private:
  float timeScale = 1;
  float time = 0;
};

/// An `ITime` that can play itself.
class ChangeValueToTime : public ITime {
 public:
  float min = 0;
  float max = 1;

  /// Plays the time from `min` to `max`, at the pace of `rateSource` or else its own; the direction stays set.
  /// It does not belong to this component, and so plays while that is hidden: await it, or give it to `StartRoutine`.
  virtual Routine PlayToTime(float duration, Handle<ITimeScale> rateSource = nullptr, bool reversed = false);
};

}  // namespace tarvil::inline core
