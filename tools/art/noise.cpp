/*
 * Gives repeatable random numbers and two patterns that tile. Both patterns hash cells wrapped to
 * a period, so opposite edges of a tile match.
 */
#include "art/noise.h"

namespace tarvil::art {
namespace {

float WrappedHash(glm::ivec2 cell, uint32_t seed, int period) {
  // The remainder of a negative number is negative: with a period of 4, -1 stays -1, becomes 3 and
  // remains 3.
  const glm::ivec2 wrapped = (cell % period + period) % period;
  return Hash(wrapped.x, wrapped.y, seed);
}

}  // namespace

float Dice::Between(float low, float high) { return low + (high - low) * Hash(rolls++, 0, seed); }

float Hash(int x, int y, uint32_t seed) {
  uint32_t bits = static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x85EBCA77u + seed * 0xC2B2AE3Du;
  bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
  bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>((bits ^ (bits >> 16)) >> 8) / (1 << 24);
}

float Noise(Vector2 point, uint32_t seed, int period) {
  const glm::ivec2 cell = glm::floor(point);
  const Vector2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
  const auto corner = [&](int x, int y) { return WrappedHash(cell + glm::ivec2(x, y), seed, period); };
  return Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x), Lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

float CellBorderDistance(Vector2 point, uint32_t seed, int period) {
  float nearest = 9;
  float second = 9;
  for (int neighbour = 0; neighbour < 9; ++neighbour) {
    const glm::ivec2 cell = glm::ivec2(glm::floor(point)) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
    const Vector2 site = Vector2(cell) + Vector2(WrappedHash(cell, seed, period), WrappedHash(cell, seed + 1, period));
    const float distance = glm::distance(point, site);
    // Must run before `nearest` changes: with 2 and 5 so far, a distance of 1 makes the old 2
    // second.
    second = std::min(second, std::max(nearest, distance));
    nearest = std::min(nearest, distance);
  }
  // Zero on a border, where two sites are equally near.
  return second - nearest;
}

}  // namespace tarvil::art
