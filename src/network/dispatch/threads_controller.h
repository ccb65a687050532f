#pragma once

#include <any>
#include <condition_variable>
#include <mutex>
#include <string>

#include "engine/base/core/callback.h"
#include "engine/base/core/ref.h"

namespace tarvil::inline network {

/// A worker that `ThreadsController` has started.
class ThreadContext {
 public:
  ThreadContext(std::string name, Callback<std::any> onThread) : name(std::move(name)), onThread(std::move(onThread)) {}

  void RequestStop();
  bool HasEnded() const;
  /// Waits until the work has returned.
  void Join();

  const std::string name;
  const Callback<std::any> onThread;

 private:
  friend class ThreadsController;

  void Run(const std::any& argument);

  mutable std::mutex mutex;
  std::condition_variable changed;
  bool stopRequested = false;
  bool ended = false;
};

/// Starts the game's worker threads, and stops them on request. A stop takes effect where the work calls
/// `ThrowIfStopped` or `Sleep`. An object whose method is the work stops and joins the thread in its destructor.
class ThreadsController {
 public:
  /// Absent for an unset `onThread`. What the work throws is logged. The thread does not keep the process alive.
  static Ref<ThreadContext> StartThread(Callback<std::any> onThread, std::any objInThread = {});
  /// Asks the first worker that runs `onThread` to stop; false when there is none.
  static bool StopThread(const Callback<std::any>& onThread);
  static void StopAllThreads();

  // For the work itself. On any other thread, nothing is ever stopped.

  static bool IsStopRequested();
  /// Throws `Cancelled`.
  static void ThrowIfStopped();
  /// A stop wakes it with `Cancelled`.
  static void Sleep(int millisecondsTimeout);
};

}  // namespace tarvil::inline network
