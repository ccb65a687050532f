#pragma once

#include <atomic>
#include <memory>

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {

/// Tells work whether it is still wanted. Any thread may ask. A default one is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancelled() const { return cancelled && *cancelled; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> cancelled) : cancelled(std::move(cancelled)) {}

  std::shared_ptr<const std::atomic<bool>> cancelled;
};

class CancellationSource {
 public:
  CancellationToken Token() const { return CancellationToken(cancelled); }
  bool IsCancelled() const { return *cancelled; }
  void Cancel() { *cancelled = true; }

  /// For work where only the latest request counts: cancels the tokens given so far and returns a fresh one.
  CancellationToken Restart() {
    Cancel();
    *this = {};
    return Token();
  }

 private:
  std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace tarvil::inline engine
