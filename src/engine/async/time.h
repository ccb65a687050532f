#pragma once

#include <cstdint>

namespace tarvil::inline engine {

/// The game's clocks, in seconds. They move only when a frame is stepped. Main thread only.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;
  /// A longer frame moves the scaled clock by no more than this.
  static constexpr float kMaxDelta = 1.0f / 3;

  static float Delta() { return state.delta; }
  static float UnscaledDelta() { return state.unscaledDelta; }
  /// `Delta`, averaged over the last few frames.
  static float SmoothDelta() { return state.smoothDelta; }
  static double Now() { return state.now; }
  static double UnscaledNow() { return state.unscaledNow; }
  static int64_t FrameCount() { return state.frame; }

  static float Scale() { return state.scale; }
  static void SetScale(float scale) { state.scale = scale; }

 private:
  friend class Scheduler;

  struct State {
    float scale;
    float delta;
    float unscaledDelta;
    float smoothDelta;
    double now;
    double unscaledNow;
    int64_t frame;
  };
  static constexpr State kAtStart{.scale = 1};

  static inline State state = kAtStart;
};

}  // namespace tarvil::inline engine
