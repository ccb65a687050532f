#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/base/core/tracked.h"

namespace tarvil::inline engine {

/// The state of one task or routine, shared by its coroutine, its handles and whoever waits for it.
/// Game code uses `Task` and `Routine`; this is for those and for new kinds of wait. Main thread only.
class Work : public std::enable_shared_from_this<Work> {
 public:
  enum class Status { Running, Succeeded, Failed, Cancelled };

  /// Logs a failure that nobody has looked at.
  virtual ~Work();

  Status GetStatus() const { return status == Status::Running && stopping ? Status::Cancelled : status; }
  /// Records the outcome; false when there is one already. `Notify` tells the waiters.
  bool Finish(Status outcome, std::exception_ptr failure = nullptr);
  void Fail(std::exception_ptr failure);
  void Notify();
  /// Throws the failure, or `Cancelled`.
  void ThrowUnlessSucceeded();
  std::exception_ptr Failure();

  std::shared_ptr<Work> Suspend();
  void AddWaiter(std::shared_ptr<Work> waiter) { waiters.push_back(std::move(waiter)); }
  /// Goes on with the coroutine, or unwinds it when it has been stopped or has lost its owner.
  void Resume();
  bool IsWanted() const { return frame && !stopping && (!owner || owner->owner); }

  /// Marks the coroutine, and the routine it waits for, as stopped. `Reap` then unwinds what is not executing.
  void RequestStop();
  void Reap();
  void StopWith(const std::shared_ptr<Work>& routine) { inner = routine; }

  /// Unwinds every coroutine that was stopped or has lost its owner.
  static void ReapAll();
  static void StopAll();

 private:
  friend class PromiseBase;

  Status status = Status::Running;
  std::exception_ptr failure;
  bool failureSeen = false;
  std::vector<std::shared_ptr<Work>> waiters;

  std::coroutine_handle<> frame;
  std::shared_ptr<Lifeline> owner;
  std::weak_ptr<Work> inner;
  size_t liveIndex = 0;
  bool executing = false;
  bool stopping = false;
};

/// Ties a coroutine's frame to its `Work`. A coroutine that is a method of a `Tracked` class belongs to that object.
class PromiseBase {
 public:
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;

  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { work->Fail(std::current_exception()); }

  const std::shared_ptr<Work> work;

 protected:
  PromiseBase(std::shared_ptr<Work> work, const Tracked* owner);
  ~PromiseBase();

  void Attach(std::coroutine_handle<> frame) { work->frame = frame; }

  /// The first argument of a coroutine, when that is a `Base`: `*this` for a method.
  template <class Base, class First, class... Rest>
  static Base* Receiver(First& first, Rest&...) {
    if constexpr (std::derived_from<First, Base>) {
      return const_cast<std::remove_const_t<First>*>(&first);
    } else {
      return nullptr;
    }
  }
  template <class Base>
  static Base* Receiver() {
    return nullptr;
  }

 private:
  std::shared_ptr<const void> ownerMemory;
};

/// The parameter of an `await_suspend`: the task or routine that is about to wait.
class WaitingCoroutine {
 public:
  template <std::derived_from<PromiseBase> Promise>
  WaitingCoroutine(std::coroutine_handle<Promise> frame) : work(*frame.promise().work) {}

  /// Keep the result, and call its `Resume` when the wait is over.
  std::shared_ptr<Work> Suspend() const { return work.Suspend(); }

 private:
  Work& work;
};

}  // namespace tarvil::inline engine
