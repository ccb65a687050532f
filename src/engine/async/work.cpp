/*
 * Runs coroutines through the `Work` they share with handles and waiters, and unwinds those no
 * longer wanted. A promise lists its work in `Live` for as long as the frame exists; when the
 * frame goes, the work is settled and its waiters resume. Stopping takes two steps: `RequestStop`
 * only marks, and `Reap` destroys a marked frame once it is suspended.
 */
#include "engine/async/work.h"

#include <algorithm>
#include <utility>

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {
namespace {

/// The work of every coroutine frame that exists.
std::vector<Work*>& Live() {
  // Never destroyed, so a frame that goes during program exit still finds the list.
  static auto& live = *new std::vector<Work*>;
  return live;
}

}  // namespace

Work::~Work() {
  if (failure && !failureSeen) Guarded([this] { std::rethrow_exception(failure); });
}

bool Work::Finish(Status outcome, std::exception_ptr error) {
  if (status != Status::Running) return false;
  status = outcome;
  failure = std::move(error);
  return true;
}

void Work::Fail(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    Finish(Status::Cancelled);
  } catch (...) {
    Finish(Status::Failed, error);
  }
}

void Work::Notify() {
  // The list is emptied first, so a waiter added while these resume lands in a new list.
  for (const auto& waiter : std::exchange(waiters, {})) waiter->Resume();
}

void Work::ThrowUnlessSucceeded() {
  if (failure) std::rethrow_exception(Failure());
  if (status != Status::Succeeded) throw Cancelled();
}

std::exception_ptr Work::Failure() {
  failureSeen = true;
  return failure;
}

std::shared_ptr<Work> Work::Suspend() {
  executing = false;
  return shared_from_this();
}

void Work::Resume() {
  if (!IsWanted()) return Reap();
  inner.reset();
  executing = true;
  frame.resume();
}

void Work::RequestStop() {
  if (!frame) return;
  stopping = true;
  if (const auto routine = inner.lock()) routine->RequestStop();
}

void Work::Reap() {
  if (!frame || executing || IsWanted()) return;
  // Destroying the frame drops the promise's reference to this work, so one is held until the end.
  const auto self = shared_from_this();
  const auto routine = inner.lock();
  RequestStop();
  // Keeps a nested `Reap` from destroying the same frame twice while the inner routine unwinds.
  executing = true;
  if (routine) routine->Reap();
  frame.destroy();
}

void Work::ReapAll() {
  const auto isDue = [](const Work* work) { return !work->executing && !work->IsWanted(); };
  // Unwinding one coroutine can end or start others, so the search starts over each time.
  for (auto due = std::ranges::find_if(Live(), isDue); due != Live().end(); due = std::ranges::find_if(Live(), isDue)) {
    (*due)->Reap();
  }
}

void Work::StopAll() {
  for (Work* work : Live()) work->RequestStop();
  ReapAll();
}

PromiseBase::PromiseBase(std::shared_ptr<Work> newWork, const Tracked* owner) : work(std::move(newWork)) {
  work->executing = true;
  work->liveIndex = Live().size();
  Live().push_back(work.get());
  if (!owner) return;
  work->owner = owner->GetLifeline();
  ownerMemory = owner->Pin();
}

PromiseBase::~PromiseBase() {
  // The last entry fills the gap: removing A from [A, B, C] leaves [C, B], with C's index now 0.
  Live().back()->liveIndex = work->liveIndex;
  Live()[work->liveIndex] = Live().back();
  Live().pop_back();

  work->frame = nullptr;
  // Has no effect when the coroutine already recorded an outcome.
  work->Finish(Work::Status::Cancelled);
  work->Notify();
}

}  // namespace tarvil::inline engine
