#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/async/work.h"

namespace tarvil::inline engine {

class RoutinePromise;

/// Work that runs at once up to its first real wait, and stops when its component's object is deactivated.
///
/// A method of a component belongs to that component, and does not start while the object is inactive. Any other
/// routine belongs to the routine that awaits it, or to the component that passes it to `StartRoutine`.
/// Stopping runs its scope guards. A failure is logged; awaiting only waits for the end, however that comes.
class Routine {
 public:
  using promise_type = RoutinePromise;

  Routine() = default;

  bool IsRunning() const { return work && work->GetStatus() == Work::Status::Running; }
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(WaitingCoroutine waiting) const;
  void await_resume() const {}

 private:
  friend class RoutineHost;
  friend class RoutinePromise;
  explicit Routine(std::shared_ptr<Work> work) : work(std::move(work)) {}

  std::shared_ptr<Work> work;
};

/// The part of a component that owns routines.
class RoutineHost {
 public:
  /// Takes over a routine that is not one of this component's own methods.
  Routine StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  ~RoutineHost() = default;

 private:
  virtual bool CanRunRoutines() const = 0;

  std::vector<Routine> routines;
};

class RoutinePromise : public PromiseBase {
 public:
  template <class... Args>
  explicit RoutinePromise(Args&... args)
      : PromiseBase(std::make_shared<Work>(), Receiver<Tracked>(args...)), host(Receiver<RoutineHost>(args...)) {}

  Routine get_return_object();
  auto initial_suspend() noexcept {
    struct Start {
      bool await_ready() const noexcept { return work.IsWanted(); }
      void await_suspend(std::coroutine_handle<>) const noexcept { work.Suspend(); }
      void await_resume() const noexcept {}

      Work& work;
    };
    return Start{*work};
  }
  void return_void() { work->Finish(Work::Status::Succeeded); }
  void unhandled_exception();

 private:
  RoutineHost* host;
};

}  // namespace tarvil::inline engine
