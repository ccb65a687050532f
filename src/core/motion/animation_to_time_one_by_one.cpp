/*
 * Plays a list of timed animations in order. `StartOneByOne` rewinds them, then `PlayAll` waits a
 * frame and takes each playable turn through its delay, its start callback, `PlayToTime` and its
 * end callback. `OnEndAnimation` follows the last turn, even if none was playable.
 */
#include "core/motion/animation_to_time_one_by_one.h"

#include <ranges>

#include "core/motion/timed_routine_helpers.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline core {
namespace {

bool IsPlayable(const Ref<TimeOneByOne>& turn) { return turn && turn->animation; }

}  // namespace

TARVIL_REFLECT(TimeOneByOne) { TARVIL_FIELDS(animation, duration, delayBefore); }

TARVIL_REFLECT(AnimationToTimeOneByOne, Component) {
  TARVIL_FIELDS(animations);
  TARVIL_METHODS(StartOneByOne);
}

void AnimationToTimeOneByOne::StartOneByOne() {
  if (animations.IsNull()) return;
  // Backwards, so that where several drive one property, it starts as the first has it.
  for (const Ref<TimeOneByOne>& turn : animations | std::views::reverse) {
    if (IsPlayable(turn)) turn->animation->SetTime(0);
  }
  PlayAll();
}

Routine AnimationToTimeOneByOne::PlayAll() {
  co_await NextFrame();
  // Walks a copy, since the list may change while a turn is awaited.
  for (const Ref<TimeOneByOne>& turn : animations.Copy()) {
    if (!IsPlayable(turn)) continue;
    if (turn->delayBefore > 0) co_await Delay(turn->delayBefore);
    OnStartPlayAnimation(turn);
    co_await PlayToTime(turn->animation, turn->duration);
    OnEndPlayAnimation(turn);
  }
  OnEndAnimation();
}

Routine AnimationToTimeOneByOne::PlayToTime(Handle<ITime> iTime, float duration, bool) {
  for (float t = 0; t < 1;) {
    // The pace is read on each frame, so a change takes effect mid-play. At pace 1 and a duration
    // of 2, a frame of 0.5 s adds 0.25.
    t += ShareOf(Time::Delta() * iTime->GetTimeScale(), duration);
    iTime->SetTime(t);
    co_await NextFrame();
  }
  iTime->SetTime(1);
}

}  // namespace tarvil::inline core
