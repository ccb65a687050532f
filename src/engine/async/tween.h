#pragma once

#include "engine/async/task.h"
#include "engine/base/core/callback.h"
#include "engine/base/math/math.h"

namespace tarvil::inline engine {

class SceneObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

/// How far a change has come at `time`, both in 0..1.
float Eased(Ease ease, float time);

/// A change spread over seconds of scaled time. It takes its first step on the next frame, goes on while its target is
/// hidden, and is killed when that is destroyed. Copies are the same tween, and dropping them stops nothing.
class Tween {
 public:
  enum class Snap { None, WholeUnits };

  /// No tween: never active.
  Tween() = default;

  /// Hands `apply` the eased progress on each frame, and exactly 1 on the last. The owner of `apply` is the target.
  static Tween Progress(float seconds, Callback<float> apply, Ease ease = Ease::OutQuad);
  /// Leaves the object's y and z to others.
  static Tween LocalX(const Handle<SceneObject>& object, float x, float seconds, Snap snap = Snap::None,
                      Ease ease = Ease::OutQuad);
  static Tween LocalScale(const Handle<SceneObject>& object, Vector3 scale, float seconds, Ease ease = Ease::OutQuad);

  /// Runs when the tween reaches its end, before those who await it go on; not when it is killed.
  Tween OnComplete(Callback<> action) const;

  /// Leaves the target where it is.
  void Kill() const;

  /// Succeeds when the tween is finished or killed. Awaiting the tween awaits this.
  Task<> Ended() const;
  auto operator co_await() const { return Ended().operator co_await(); }

 private:
  struct State;

  static Task<> Play(std::shared_ptr<State> state, float seconds, Callback<float> apply, Ease ease);

  std::shared_ptr<State> state;
};

}  // namespace tarvil::inline engine
