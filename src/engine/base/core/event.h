#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/core/callback.h"
#include "engine/base/core/errors.h"

namespace tarvil::inline engine {

/// Whatever a `Subscription` can be ended at.
class SubscriptionSource {
 public:
  virtual ~SubscriptionSource() = default;
  virtual void Unsubscribe(uint64_t id) = 0;
};

/// The means to stop listening. Dropping it stops nothing: the listener then stays until its owner is destroyed.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<SubscriptionSource> source, uint64_t id) : source(std::move(source)), id(id) {}

  void Dispose();

 private:
  std::weak_ptr<SubscriptionSource> source;
  uint64_t id = 0;
};

/// Subscriptions that end together: on `Clear`, or with the list.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }

  void operator+=(Subscription subscription) { entries.push_back(std::move(subscription)); }
  /// Runs `undo` at the next `Clear`, for what is not a subscription.
  void OnClear(Callback<> undo) { undos.push_back(std::move(undo)); }
  void Clear();

 private:
  std::vector<Subscription> entries;
  std::vector<Callback<>> undos;
};

/// The listeners of one `Event`, whatever their arguments.
class ListenerList final : public SubscriptionSource {
 public:
  uint64_t Add(CallbackBase callback);
  void Remove(const CallbackBase& callback);
  void Unsubscribe(uint64_t id) override;
  void Clear();
  bool Any() const;

  /// Visits those who listened when the walk began and still do.
  void ForEach(auto visit) {
    ++walks;
    const ScopeGuard done([this] { EndWalk(); });
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
      if (const CallbackBase callback = entries[i].callback) visit(callback);
    }
  }

 private:
  struct Entry {
    CallbackBase callback;
    uint64_t id;
  };

  void EndWalk();
  void DropEnded();

  std::vector<Entry> entries;
  uint64_t lastId = 0;
  int walks = 0;
};

/// Calls its listeners at once, in the order in which they subscribed. They may subscribe, unsubscribe and destroy
/// the event meanwhile. Main thread only. A copy of an event has no listeners.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  Subscription Subscribe(Callback<Args...> listener) {
    if (!listeners) listeners = std::make_shared<ListenerList>();
    return {listeners, listeners->Add(std::move(listener))};
  }
  Subscription Subscribe(const auto& owner, auto function) { return Subscribe({owner, std::move(function)}); }

  /// Removes the latest equal listener.
  void Unsubscribe(const Callback<Args...>& listener) {
    if (listeners) listeners->Remove(listener);
  }
  void Unsubscribe(const auto& owner, auto method) { Unsubscribe({owner, method}); }
  void Clear() {
    if (listeners) listeners->Clear();
  }
  bool HasListeners() const { return listeners && listeners->Any(); }

  /// A listener that throws is logged, and the next one runs.
  void Invoke(const Args&... args) const {
    if (const auto list = listeners) {
      list->ForEach([&](const CallbackBase& listener) { Guarded([&] { Call(listener, args...); }); });
    }
  }
  /// A listener that throws ends the raise, and the caller gets the exception.
  void InvokeUnguarded(const Args&... args) const {
    if (const auto list = listeners) list->ForEach([&](const CallbackBase& listener) { Call(listener, args...); });
  }

 private:
  static void Call(const CallbackBase& listener, const Args&... args) {
    static_cast<const typename Callback<Args...>::Typed&>(*listener.target).Call(args...);
  }

  std::shared_ptr<ListenerList> listeners;
};

}  // namespace tarvil::inline engine
