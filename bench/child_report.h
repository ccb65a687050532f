#pragma once

// How a child of the bench answers it: lines of "figure NAME VALUE". Shared by the game's children and the bare
// window, which links nothing of the game.

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include <sys/resource.h>

namespace tarvil::bench {

inline void Say(std::string_view name, double value) {
  std::printf("figure %.*s %.9g\n", static_cast<int>(name.size()), name.data(), value);
  std::fflush(stdout);
}

/// The peak resident size of this process.
inline double PeakBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024;
}

inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace tarvil::bench
