#pragma once

#include <cstdint>

#include "engine/base/math/math.h"

namespace tarvil::art {

/// A random source that gives the same numbers on every machine.
class Dice {
 public:
  explicit Dice(uint32_t seed = 1) : seed(seed) {}
  float Between(float low, float high);

 private:
  uint32_t seed;
  int rolls = 0;
};

/// A fixed random number in 0..1 for a lattice point.
float Hash(int x, int y, uint32_t seed);

/// Smooth noise in 0..1 with features one unit wide, repeating every `period` units.
float Noise(Vector2 point, uint32_t seed, int period = 4096);

/// How far `point` is from the nearest border between random cells one unit wide, repeating every `period` units.
float CellBorderDistance(Vector2 point, uint32_t seed, int period);

}  // namespace tarvil::art
