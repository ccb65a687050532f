#pragma once

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "network/dispatch/main_thread_updater.h"

// Any thread may trigger these; their callbacks run on the main thread. The namespace keeps them apart from the
// application's own `ActionThreadSafe`, which does not depend on the network's dispatcher.
namespace tarvil::inline network {
namespace dispatch {

/// However often it is triggered between two passes, it runs once, with the latest value.
template <class T>
class ActionThreadSafeValue : public Tracked {
 public:
  explicit ActionThreadSafeValue(bool isHighPriority = false) : isHighPriority(isHighPriority) {}

  void SetAction(Callback<T> action) {
    const std::scoped_lock lock(synx);
    onAction = std::move(action);
    CreateUpdaterIfNeed();
  }
  void RemoveAction() { onAction = nullptr; }

  /// Waits while the action is running on the main thread.
  void Invoke(T newValue) {
    const std::scoped_lock lock(synx);
    value = std::move(newValue);
    CreateUpdaterIfNeed();
  }

 private:
  void CreateUpdaterIfNeed() {
    if (!std::exchange(isInit, true))
      MainThreadUpdater::AddListener({this, &ActionThreadSafeValue::OnUpdate}, isHighPriority);
  }

  void OnUpdate() {
    const std::scoped_lock lock(synx);
    if (const std::optional<T> due = std::exchange(value, std::nullopt)) onAction(*due);
  }

  const bool isHighPriority;
  std::recursive_mutex synx;
  bool isInit = false;
  std::optional<T> value;
  Callback<T> onAction;
};

/// The same without a value.
class ActionThreadSafe {
 public:
  explicit ActionThreadSafe(bool isHighPriority = false) : trigger(isHighPriority) {}

  void SetAction(Callback<> action) {
    trigger.SetAction([action = std::move(action)] { action(); });
  }
  void RemoveAction() { trigger.RemoveAction(); }
  void Invoke() { trigger.Invoke(true); }

 private:
  ActionThreadSafeValue<bool> trigger;
};

/// Every value reaches every handler, in the order of arrival.
template <class T>
class MultiActionThreadSafe : public Tracked {
 public:
  /// A handler that is there already is not added again.
  void SetAction(Callback<T> handler) {
    const std::scoped_lock lock(synx);
    if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) handlers.push_back(std::move(handler));
    CreateUpdaterIfNeed();
  }
  void RemoveAction(const Callback<T>& handler) { std::erase(handlers, handler); }

  void Invoke(T value) {
    const std::scoped_lock lock(synx);
    values.push_back(std::move(value));
    CreateUpdaterIfNeed();
  }

 private:
  void CreateUpdaterIfNeed() {
    if (!std::exchange(isInit, true)) MainThreadUpdater::AddListener({this, &MultiActionThreadSafe::OnUpdate});
  }

  void OnUpdate() {
    const std::scoped_lock lock(synx);
    for (const T& value : std::exchange(values, {})) {
      for (const Callback<T>& handler : std::vector(handlers)) handler(value);
    }
    std::erase_if(handlers, [](const Callback<T>& handler) { return !handler; });
  }

  std::recursive_mutex synx;
  bool isInit = false;
  std::vector<Callback<T>> handlers;
  std::vector<T> values;
};

/// A queue of values that its owner drains by calling `OnUpdate`.
template <class T>
class MiltiValueActionCustomHander {
 public:
  void SetAction(Callback<T> action) { onAction = std::move(action); }
  void RemoveAction() { onAction = nullptr; }

  void Invoke(T value) {
    const std::scoped_lock lock(synx);
    values.push_back(std::move(value));
  }

  void OnUpdate() {
    std::unique_lock lock(synx);
    const std::vector<T> due = std::exchange(values, {});
    lock.unlock();
    for (const T& value : due) onAction(value);
  }

 private:
  std::mutex synx;
  Callback<T> onAction;
  std::vector<T> values;
};

}  // namespace dispatch
}  // namespace tarvil::inline network
