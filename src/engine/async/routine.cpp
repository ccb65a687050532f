/*
 * Starts, awaits and stops routines, which are handles to shared Work. A new routine is handed to
 * its host, if it has one, before its body runs. A host that cannot run routines stops it right
 * there, and the promise's initial suspend then keeps the body from starting.
 */
#include "engine/async/routine.h"

#include <utility>

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {

void Routine::Stop() const {
  // Unwinding may drop or reassign this handle, so a local copy keeps the work alive through both
  // calls.
  if (const auto stopping = work) {
    stopping->RequestStop();
    stopping->Reap();
  }
}

void Routine::await_suspend(WaitingCoroutine waiting) const {
  const auto waiter = waiting.Suspend();
  waiter->StopWith(work);
  work->AddWaiter(waiter);
}

Routine RoutineHost::StartRoutine(Routine routine) {
  if (!CanRunRoutines()) routine.Stop();
  // Ended routines are cleared out on each start, which keeps the list from growing without end.
  std::erase_if(routines, [](const Routine& other) { return !other.IsRunning(); });
  routines.push_back(routine);
  return routine;
}

void RoutineHost::StopAllRoutines() {
  // All are marked before any unwinds, or the end of one would wake another that waits for it.
  const auto stopping = std::exchange(routines, {});
  for (const Routine& routine : stopping) {
    if (routine.work) routine.work->RequestStop();
  }
  for (const Routine& routine : stopping) routine.Stop();
}

Routine RoutinePromise::get_return_object() {
  Attach(std::coroutine_handle<RoutinePromise>::from_promise(*this));
  return host ? host->StartRoutine(Routine(work)) : Routine(work);
}

void RoutinePromise::unhandled_exception() {
  LogCurrentException();
  work->Finish(Work::Status::Failed);
}

}  // namespace tarvil::inline engine
