#pragma once

#include <cstdint>

namespace tarvil::inline network {

/// The share of shots that hit, from 0 to 1; 0 before the first shot.
constexpr float Accuracy(int64_t hits, int64_t shots) {
  return shots > 0 ? static_cast<float>(hits) / static_cast<float>(shots) : 0.0f;
}

}  // namespace tarvil::inline network
