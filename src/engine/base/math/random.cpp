/*
 * Draws fractions from one replaceable source that all threads share under a mutex, and scales
 * them to floats or integers. Every draw goes through NextFraction, while Seed and SetSource swap
 * the source under the same lock.
 */
#include "engine/base/math/random.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace tarvil::inline engine {
namespace {

std::function<double()> SeededSource(uint32_t seed) {
  return [generator = std::mt19937(seed)]() mutable { return static_cast<double>(generator()) * 0x1p-32; };
}

std::mutex sourceMutex;

std::function<double()>& Source() {
  static std::function<double()> source = SeededSource(std::random_device()());
  return source;
}

double NextFraction() {
  // Stays below 1 when narrowed to a float.
  constexpr double kLargest = 1 - 0x1p-24;
  // Held while the source runs, so a source must not call back into Random.
  const std::scoped_lock lock(sourceMutex);
  return std::clamp(Source()(), 0.0, kLargest);
}

}  // namespace

float Random::Value() { return static_cast<float>(NextFraction()); }
float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int end) {
  if (end <= min) return min;
  // Subtracts as doubles because the span between two ints can overflow an int.
  const double count = static_cast<double>(end) - min;
  return static_cast<int>(min + static_cast<int64_t>(count * NextFraction()));
}

void Random::Seed(uint32_t seed) { SetSource(SeededSource(seed)); }

void Random::SetSource(std::function<double()> source) {
  const std::scoped_lock lock(sourceMutex);
  Source() = std::move(source);
}

}  // namespace tarvil::inline engine
