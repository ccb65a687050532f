#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/work.h"
#include "engine/base/core/errors.h"

namespace tarvil::inline engine {

template <class T>
struct TaskWork : Work {
  std::optional<T> result;
};
template <>
struct TaskWork<void> : Work {};

template <class T>
class TaskPromise;

/// Work that runs at once up to its first real wait, and goes on while its object is hidden.
///
/// It can be stored, polled and awaited by many, also after it has ended. Awaiting gives its result, or throws its
/// failure or `Cancelled`. Dropping the handle stops nothing, and a failure that nobody looked at is logged.
/// A method of a `Tracked` class is cancelled when that object is destroyed: it never resumes, and its scope guards
/// run. Take parameters by value, and never make a capturing lambda a coroutine.
template <class T = void>
class Task {
 public:
  using promise_type = TaskPromise<T>;

  /// No task: it tests false, counts as done, and only a `Task<>` of this kind can be awaited.
  Task() = default;
  explicit Task(std::shared_ptr<TaskWork<T>> work) : work(std::move(work)) {}

  explicit operator bool() const { return work != nullptr; }
  bool operator==(const Task&) const = default;

  bool IsRunning() const { return Has(Work::Status::Running); }
  bool IsDone() const { return !IsRunning(); }
  bool Succeeded() const { return Has(Work::Status::Succeeded); }
  bool Failed() const { return Has(Work::Status::Failed); }
  bool WasCancelled() const { return Has(Work::Status::Cancelled); }

  /// What awaiting would give, for a task that is done.
  T Result() const {
    if (IsRunning() || (!work && !std::is_void_v<T>)) ThrowNull("A task without a result was read.");
    if (work) work->ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) return *work->result;
  }

  auto operator co_await() const {
    struct Awaiter {
      bool await_ready() const { return task.IsDone(); }
      void await_suspend(WaitingCoroutine waiting) const { task.work->AddWaiter(waiting.Suspend()); }
      T await_resume() const { return task.Result(); }

      Task task;
    };
    return Awaiter{*this};
  }

 private:
  bool Has(Work::Status status) const { return work && work->GetStatus() == status; }

  std::shared_ptr<TaskWork<T>> work;
};

template <class T>
class TaskPromiseBase : public PromiseBase {
 public:
  template <class... Args>
  explicit TaskPromiseBase(Args&... args) : PromiseBase(std::make_shared<TaskWork<T>>(), Receiver<Tracked>(args...)) {}

  Task<T> get_return_object() {
    Attach(std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this)));
    return Task<T>(std::static_pointer_cast<TaskWork<T>>(work));
  }
  std::suspend_never initial_suspend() noexcept { return {}; }
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  using TaskPromiseBase<T>::TaskPromiseBase;

  void return_value(T value) {
    static_cast<TaskWork<T>&>(*this->work).result.emplace(std::move(value));
    this->work->Finish(Work::Status::Succeeded);
  }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  using TaskPromiseBase::TaskPromiseBase;

  void return_void() { work->Finish(Work::Status::Succeeded); }
};

/// A task that is ended by hand, on the main thread. Its waiters go on inside the call that ends it; the calls return
/// false when it has ended before. Copies are the same source.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(work); }

  template <class... Result>
  bool SetResult(Result&&... result) const {
    if (GetTask().IsDone()) return false;
    if constexpr (!std::is_void_v<T>) work->result.emplace(std::forward<Result>(result)...);
    return End(Work::Status::Succeeded);
  }
  bool SetFailure(std::exception_ptr failure) const { return End(Work::Status::Failed, std::move(failure)); }
  bool SetCancelled() const { return End(Work::Status::Cancelled); }

 private:
  bool End(Work::Status outcome, std::exception_ptr failure = nullptr) const {
    const auto ending = work;
    if (!ending->Finish(outcome, std::move(failure))) return false;
    ending->Notify();
    return true;
  }

  std::shared_ptr<TaskWork<T>> work = std::make_shared<TaskWork<T>>();
};

inline Task<> CompletedTask() { co_return; }

template <class T>
Task<T> CompletedTask(T result) {
  co_return result;
}

/// Ends when all have ended, with the first failure or cancellation among them.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
  std::exception_ptr firstFailure;
  for (const Task<T>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

template <class... T>
Task<> WhenAll(Task<T>... tasks) {
  constexpr auto kWithoutResult = [](auto task) -> Task<> { co_await task; };
  return WhenAll(std::vector<Task<>>{kWithoutResult(tasks)...});
}

}  // namespace tarvil::inline engine
