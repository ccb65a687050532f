#pragma once

#include <memory>

#include "engine/base/core/callback.h"

namespace tarvil::inline network {

/// Work that the dispatcher moves on by one step in each pass.
class SteppedRoutine {
 public:
  virtual ~SteppedRoutine() = default;

  /// Runs up to the next step; false when there is none.
  virtual bool MoveNext() = 0;
  /// The routine that has to end before this one goes on, if any.
  virtual std::shared_ptr<SteppedRoutine> Current() const { return nullptr; }
};

/// Calls the dispatcher once a frame.
class IMainThreadUpdater {
 public:
  virtual ~IMainThreadUpdater() = default;

  virtual void SetUpdate(Callback<> tick) = 0;
  virtual void OnUpdate() = 0;
};

class MainThreadUpdaterImpl final : public IMainThreadUpdater {
 public:
  void SetUpdate(Callback<> tick) override { update = std::move(tick); }
  void OnUpdate() override { update(); }

 private:
  Callback<> update;
};

/// Where the network's threads hand their work to the main thread. Any thread may add and remove listeners; all else
/// is for the main thread.
class MainThreadUpdater {
 public:
  /// Only the first driver gets the tick.
  static void SetUpdater(IMainThreadUpdater& driver);
  /// Forgets the driver, the listeners and the routines.
  static void Reset();

  /// A change made during a pass counts from the next. A listener goes by itself when its owner is destroyed.
  static void AddListener(Callback<> listener, bool isHighPriority = false);
  static bool RemoveListener(const Callback<>& listener);
  static void RemoveAllListeners();

  static void StartRoutine(std::shared_ptr<SteppedRoutine> routine);
  static void StopRoutine(const std::shared_ptr<SteppedRoutine>& routine);
  static void RemoveRoutines();

  /// One pass: the listeners, then the routines. Whatever throws ends the pass, and the caller gets the exception.
  static void Tick();
};

}  // namespace tarvil::inline network
