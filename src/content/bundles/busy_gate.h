#pragma once

#include "engine/async/waits.h"

namespace tarvil::content {

/// Lets one task at a time through a stretch of work. The others look again once a frame.
///
///     co_await gate.UntilFree();
///     const auto turn = gate.Take();
class BusyGate {
 public:
  bool IsFree() const { return isFree; }

  auto UntilFree() const {
    return Until([this] { return isFree; });
  }
  /// Keeps the gate shut for as long as the result lives.
  auto Take() {
    isFree = false;
    return ScopeGuard([this] { isFree = true; });
  }

 private:
  bool isFree = true;
};

}  // namespace tarvil::content
