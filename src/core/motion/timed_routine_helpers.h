#pragma once

#include <functional>
#include <vector>

#include "engine/async/tween.h"
#include "engine/async/waits.h"
#include "engine/base/math/color.h"
#include "engine/scene/component.h"

namespace tarvil::inline engine {
class Graphic;
class Renderer;
}  // namespace tarvil::inline engine

namespace tarvil::inline core {

/// Changes spread over frames of scaled time. Each routine takes its first step at once and belongs to `host`; it can
/// be awaited, and calls no `onEnd` when it is stopped early.
class TimedRoutineHelpers {
 public:
  using OnEnd = Callback<Handle<SceneObject>>;
  /// Starts a routine when its turn comes.
  using Step = std::function<Routine()>;

  static void LanchAction(const OnEnd& onEnd, const Handle<SceneObject>& tr) { onEnd(tr); }
  static float GetTimeDeltatimeScale() { return Time::Delta(); }

  // These hand `onEnd` the object that they changed.

  static Routine ScaleTranformTo(Component& host, Handle<SceneObject> tr, float scaleTo, float duration,
                                 OnEnd onEnd = {});
  /// In the world's space.
  static Routine MovingTransformTo(Component& host, Handle<SceneObject> tr, Vector3 movingTo, float time,
                                   OnEnd onEnd = {});
  /// In its parent's space.
  static Routine MovingSpeedTransformTo(Component& host, Handle<SceneObject> tr, Vector3 movingTo, float speed,
                                        OnEnd onEnd = {});
  static Routine ChangeColorGraphic(Component& host, Handle<Graphic> obj, Color colorTo, float duration,
                                    OnEnd onEnd = {});
  /// For a picture in the world: tints the renderer's material.
  static Routine ChangeColorSpriteRenderer(Component& host, Handle<Renderer> obj, Color colorTo, float duration,
                                           OnEnd onEnd = {});

  /// The last colour reported is `colorTo`.
  static Routine ChangeColor(Component& host, Color startColor, Callback<Color> onChange, Color colorTo,
                             float duration);
  /// Reports 0..1, or 1..0. It may overshoot once, and then ends on the exact value.
  static Routine ChageFloatToTime2(Component& host, float duration, bool isReverce, Callback<float> onChangeValue);
  /// Counts the present frame's time too.
  static Routine WaitForSecondITime(Component& host, float duration);

  // These hand `onEnd` the host's object.

  static Routine WaitForSecondCallback(Component& host, float time, OnEnd onEnd);
  static Routine WaitRoutine(Component& host, Routine routine, OnEnd onEnd);
  static Routine StartRoutineSequence(Component& host, std::vector<Step> routines, OnEnd onEnd = {});
};

/// A wait that reports how far it has come on each frame, the present one included: 0..1, or 1..0.
class [[nodiscard]] ChangeFloatToTime final : public FrameWait {
 public:
  ChangeFloatToTime(float duration, bool isReverce, Callback<float> onChangeValue)
      : FrameWait({}), onChangeValue(std::move(onChangeValue)), isReverce(isReverce), duration(duration) {}

 private:
  bool IsOver() override { return !ChangeValue(); }
  bool IsOverAtOnce() override { return IsOver(); }
  /// True while there is more to come.
  bool ChangeValue();

  Callback<float> onChangeValue;
  bool isReverce;
  float duration;
  float timeValue = 0;
};

class TweenWaiter {
 public:
  /// Until the tween is finished or killed.
  static Task<> WaitAsyncCompleted(const Tween& tweene) { return tweene.Ended(); }
};

/// The share of `duration` that a frame of `seconds` covers. What takes no time is done in one step.
inline float ShareOf(float seconds, float duration) { return duration > 0 ? seconds / duration : 1; }

}  // namespace tarvil::inline core
