#pragma once

#include <cstdint>
#include <functional>

namespace tarvil::inline engine {

/// The game's source of chance. Any thread may draw from it.
class Random {
 public:
  /// From 0 up to, but not including, 1.
  static float Value();
  static float Range(float min, float max);
  /// From `min` up to, but not including, `end`; `min` when there is nothing between them.
  static int Range(int min, int end);

  /// Starts a sequence that is the same on every run.
  static void Seed(uint32_t seed);
  /// Draws from `source`, which gives fractions in 0..1, until the next `Seed`.
  static void SetSource(std::function<double()> source);
};

}  // namespace tarvil::inline engine
