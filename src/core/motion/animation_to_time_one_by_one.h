#pragma once

#include "core/motion/change_value_to_time.h"
#include "engine/base/core/callback.h"
#include "engine/base/core/ref.h"

namespace tarvil::inline core {

/// One turn of an `AnimationToTimeOneByOne`. Its times are in seconds.
struct TimeOneByOne {
  Handle<ITime> animation;
  float duration = 0;
  float delayBefore = 0;
};

/// Plays animations one after another.
class AnimationToTimeOneByOne : public Component {
 public:
  List<Ref<TimeOneByOne>> animations;

  Callback<> OnEndAnimation;
  Callback<Ref<TimeOneByOne>> OnStartPlayAnimation;
  Callback<Ref<TimeOneByOne>> OnEndPlayAnimation;

  /// Rewinds them all at once, and starts the first on the next frame.
  void StartOneByOne();
  /// Always forwards.
  virtual Routine PlayToTime(Handle<ITime> iTime, float duration, bool isReverce = false);

 private:
  Routine PlayAll();
};

}  // namespace tarvil::inline core
