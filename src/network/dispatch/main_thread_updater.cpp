/*
 * Runs the network's callbacks and stepped routines on the thread that calls the tick. All state
 * sits in one dispatcher that lives as long as the process: listeners are added under a lock and
 * called from a copy, while routines are kept without a lock. In each tick the listeners go first,
 * so a routine that one of them starts takes its first step in the same tick.
 */
#include "network/dispatch/main_thread_updater.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace tarvil::inline network {
namespace {

struct Dispatcher {
  bool hasDriver = false;
  // Guards `listeners` alone; the other fields rely on being used by the main thread only.
  std::mutex listenersMutex;
  std::vector<Callback<>> listeners;
  /// The memory of the last pass's copy, kept so that a pass allocates nothing.
  std::vector<Callback<>> spare;
  /// Ended ones are null until the next pass, so that a walk keeps its place.
  std::vector<std::shared_ptr<SteppedRoutine>> routines;
};

Dispatcher& TheDispatcher() {
  static Dispatcher dispatcher;
  return dispatcher;
}

/// True when the routine has ended.
bool Step(SteppedRoutine& routine) {
  // The innermost routine moves first. In the pass in which it ends, the one waiting for it moves
  // on too, so no frame is lost between them.
  if (const auto inner = routine.Current(); inner && !Step(*inner)) return false;
  return !routine.MoveNext();
}

void RunListeners(Dispatcher& dispatcher) {
  std::vector<Callback<>> pass = std::move(dispatcher.spare);
  {
    const std::scoped_lock lock(dispatcher.listenersMutex);
    std::erase_if(dispatcher.listeners, [](const Callback<>& listener) { return !listener; });
    pass = dispatcher.listeners;
  }
  // Called without the lock, so a listener may add or remove listeners here without a deadlock.
  for (const Callback<>& listener : pass) listener();
  pass.clear();
  dispatcher.spare = std::move(pass);
}

void RunRoutines(std::vector<std::shared_ptr<SteppedRoutine>>& routines) {
  std::erase(routines, nullptr);
  // Goes by index and reads the size anew, because a step may start routines and so move the
  // vector's memory. Those started here are stepped in this same pass.
  for (size_t i = 0; i < routines.size(); ++i) {
    // This copy keeps the routine alive if its own step stops it. The slot is then checked again,
    // since the list may have been cleared or the slot emptied meanwhile.
    const auto routine = routines[i];
    if (routine && Step(*routine) && i < routines.size() && routines[i] == routine) routines[i] = nullptr;
  }
}

}  // namespace

void MainThreadUpdater::SetUpdater(IMainThreadUpdater& driver) {
  if (!std::exchange(TheDispatcher().hasDriver, true)) driver.SetUpdate(&Tick);
}

void MainThreadUpdater::Reset() {
  TheDispatcher().hasDriver = false;
  RemoveAllListeners();
  RemoveRoutines();
}

void MainThreadUpdater::AddListener(Callback<> listener, bool isHighPriority) {
  auto& listeners = TheDispatcher().listeners;
  const std::scoped_lock lock(TheDispatcher().listenersMutex);
  // The latest high-priority listener goes first of all: adding A, then B and C with high
  // priority, gives C, B, A.
  listeners.insert(isHighPriority ? listeners.begin() : listeners.end(), std::move(listener));
}

bool MainThreadUpdater::RemoveListener(const Callback<>& listener) {
  auto& listeners = TheDispatcher().listeners;
  const std::scoped_lock lock(TheDispatcher().listenersMutex);
  const auto found = std::find(listeners.begin(), listeners.end(), listener);
  if (found == listeners.end()) return false;
  listeners.erase(found);
  return true;
}

void MainThreadUpdater::RemoveAllListeners() {
  const std::scoped_lock lock(TheDispatcher().listenersMutex);
  TheDispatcher().listeners.clear();
}

void MainThreadUpdater::StartRoutine(std::shared_ptr<SteppedRoutine> routine) {
  TheDispatcher().routines.push_back(std::move(routine));
}

void MainThreadUpdater::StopRoutine(const std::shared_ptr<SteppedRoutine>& routine) {
  std::ranges::replace(TheDispatcher().routines, routine, nullptr);
}

void MainThreadUpdater::RemoveRoutines() { TheDispatcher().routines.clear(); }

void MainThreadUpdater::Tick() {
  RunListeners(TheDispatcher());
  RunRoutines(TheDispatcher().routines);
}

}  // namespace tarvil::inline network
