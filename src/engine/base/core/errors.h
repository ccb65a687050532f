#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tarvil::inline engine {

/// Something absent or destroyed was used.
struct NullError : std::logic_error {
  using logic_error::logic_error;
};

/// A value was not of the type asked for.
struct TypeError : std::logic_error {
  using logic_error::logic_error;
};

/// A text or a file could not be read as what it should be.
struct FormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Work ended early on request. Error boundaries let it pass without a log line.
struct Cancelled : std::runtime_error {
  Cancelled() : runtime_error("The operation was cancelled.") {}
};

[[noreturn]] void ThrowNull(std::string_view what);
[[noreturn]] void ThrowOutOfRange(std::ptrdiff_t index, std::size_t size);

/// Logs the exception that is being handled.
void LogCurrentException() noexcept;

/// The error boundary: runs `work`, logs what it throws, and tells whether it ran to its end.
template <class Work>
bool Guarded(Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (...) {
    LogCurrentException();
    return false;
  }
}

/// Runs an action when the scope is left, however that happens: `const ScopeGuard release([&] { busy = false; });`
template <class Action>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Action action) : action(std::move(action)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (armed) Guarded(action);
  }

  void Dismiss() { armed = false; }

 private:
  Action action;
  bool armed = true;
};

}  // namespace tarvil::inline engine
