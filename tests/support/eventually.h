#pragma once

#include <chrono>
#include <thread>

namespace tarvil {

/// Waits in real time for what another thread brings about. The limit is long because only a failing test meets it.
[[nodiscard]] bool Eventually(auto condition, std::chrono::seconds limit = std::chrono::seconds(30)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace tarvil
