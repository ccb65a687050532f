/*
 * Carries a time from `SetTime` to the `ChangeValue` of a subclass, and lets a component drive its
 * own `SetTime` frame by frame through `Play`.
 */
#include "core/motion/change_value_to_time.h"

#include "core/motion/timed_routine_helpers.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline core {
namespace {

Routine Play(Handle<ChangeValueToTime> animation, float duration, Handle<ITimeScale> rateSource) {
  for (float t = animation->min; t < animation->max;) {
    const float rate = rateSource ? rateSource->GetTimeScale() : animation->GetTimeScale();
    // `duration` is the time for a span of 1: from 0.5 to 1 with a duration of 2 takes one second
    // at pace 1.
    t += ShareOf(Time::Delta() * rate, duration);
    animation->SetTime(t);
    co_await NextFrame();
    // The component may be destroyed during the wait, and the loop's condition reads its `max`.
    if (!animation) co_return;
  }
  animation->SetTime(animation->max);
}

}  // namespace

TARVIL_REFLECT(ITimeScale) { TARVIL_STORED_PROPERTIES(TimeScale); }

TARVIL_REFLECT(ITime, Component, ITimeScale) {
  TARVIL_FIELDS(isReverce);
  TARVIL_PROPERTIES(Time, MaxValue, MinValue);
  TARVIL_METHODS(ChangeValue);
}

TARVIL_REFLECT(ChangeValueToTime, ITime) { TARVIL_FIELDS(min, max); }

void ITime::SetTime(float value) {
  time = Clamp(value, GetMinValue(), GetMaxValue());
  // The stored time is not mirrored: 0.25 in reverse stays 0.25 and shows 0.75.
  ChangeValue(isReverce ? 1 - time : time);
}

Routine ChangeValueToTime::PlayToTime(float duration, Handle<ITimeScale> rateSource, bool reversed) {
  isReverce = reversed;
  return Play(this, duration, std::move(rateSource));
}

}  // namespace tarvil::inline core
