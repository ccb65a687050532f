#pragma once

#include <mutex>
#include <optional>

#include "core/frame/frame_callback_hub.h"
#include "engine/async/scheduler.h"
#include "network/dispatch/threads_controller.h"

namespace tarvil::inline core {

/// A mailbox with one slot: any thread stores a value, and in the next frame the action gets the latest one.
template <class T>
class ActionThreadSafe : public Tracked {
 public:
  void SetAction(Callback<T> action) {
    onAction = std::move(action);
    CreateUpdaterIfNeed();
  }
  /// A value that comes while there is no action is dropped.
  void RemoveAction() { onAction = nullptr; }

  /// Does nothing on a worker that has been asked to stop.
  void Invoke(T newValue) {
    if (ThreadsController::IsStopRequested()) return;
    const std::scoped_lock lock(synx);
    value = std::move(newValue);
    if (!isInit) PostToMainThread(Callback<>(this, &ActionThreadSafe::CreateUpdaterIfNeed));
  }

 private:
  void CreateUpdaterIfNeed() {
    if (!isInit.exchange(true)) FrameCallbackHub::AddListener({this, &ActionThreadSafe::OnUpdate});
  }

  void OnUpdate() {
    std::unique_lock lock(synx);
    const std::optional<T> due = std::exchange(value, std::nullopt);
    lock.unlock();
    if (due) onAction(*due);
  }

  std::atomic<bool> isInit = false;
  std::mutex synx;
  std::optional<T> value;
  Callback<T> onAction;
};

}  // namespace tarvil::inline core
