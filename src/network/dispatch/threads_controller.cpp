/*
 * Runs work on detached threads that stop by agreement: a request only sets a flag, which the work
 * meets when it checks or sleeps. The registry finds running work by its callback, and a
 * thread-local pointer leads the work to its own flag. Where both locks are needed, the registry's
 * is taken before the context's; keep that order, or two threads can block each other.
 */
#include "network/dispatch/threads_controller.h"

#include <thread>
#include <vector>

#include <pthread.h>

#include "engine/base/core/errors.h"
#include "engine/base/core/log.h"

namespace tarvil::inline network {
namespace {

/// The system keeps no more of a thread's name.
constexpr size_t kSystemNameLength = 15;

struct Registry {
  std::mutex synx;
  std::vector<Ref<ThreadContext>> threads;
  int indexThread = 1;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Null on threads that the controller did not start, which is how the calls meant for the work
// tell them apart.
thread_local ThreadContext* currentWorker = nullptr;

}  // namespace

void ThreadContext::RequestStop() {
  const std::scoped_lock lock(mutex);
  stopRequested = true;
  changed.notify_all();
}

bool ThreadContext::HasEnded() const {
  const std::scoped_lock lock(mutex);
  return ended;
}

void ThreadContext::Join() {
  std::unique_lock lock(mutex);
  // The thread is detached, so this flag stands in for a real join. Work that joins its own
  // context waits forever, since the flag is set only after the work returns.
  changed.wait(lock, [this] { return ended; });
}

void ThreadContext::Run(const std::any& argument) {
  currentWorker = this;
  pthread_setname_np(pthread_self(), name.substr(0, kSystemNameLength).c_str());
  Guarded([&] { onThread(argument); });

  const std::scoped_lock lock(mutex);
  ended = true;
  changed.notify_all();
}

Ref<ThreadContext> ThreadsController::StartThread(Callback<std::any> onThread, std::any objInThread) {
  if (!onThread) return nullptr;
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.synx);
  // An ended run of the same work would otherwise take the stop that is meant for this one.
  std::erase_if(registry.threads, [](const Ref<ThreadContext>& thread) { return thread->HasEnded(); });

  // The counter is raised first, so the first name starts with 2. The number leads so that it
  // survives the cut to 15 characters: "2ThreadsControl".
  const auto thread =
      MakeRef<ThreadContext>(fmt::format("{}ThreadsControllerThread", ++registry.indexThread), std::move(onThread));
  // The thread holds its own reference, so the context outlives its removal from the registry.
  std::thread([thread, argument = std::move(objInThread)] { thread->Run(argument); }).detach();
  return registry.threads.emplace_back(thread);
}

bool ThreadsController::StopThread(const Callback<std::any>& onThread) {
  const std::scoped_lock lock(TheRegistry().synx);
  for (const Ref<ThreadContext>& thread : TheRegistry().threads) {
    if (thread->onThread != onThread) continue;
    thread->RequestStop();
    // Tells that the request was made, not that the work has ended.
    return true;
  }
  return false;
}

void ThreadsController::StopAllThreads() {
  Log::Info("StopAllThreads");
  const std::scoped_lock lock(TheRegistry().synx);
  // Does not wait for the threads; whoever needs them gone has to join them.
  for (const Ref<ThreadContext>& thread : std::exchange(TheRegistry().threads, {})) thread->RequestStop();
}

bool ThreadsController::IsStopRequested() {
  if (!currentWorker) return false;
  const std::scoped_lock lock(currentWorker->mutex);
  return currentWorker->stopRequested;
}

void ThreadsController::ThrowIfStopped() {
  if (IsStopRequested()) throw Cancelled();
}

void ThreadsController::Sleep(int millisecondsTimeout) {
  const std::chrono::milliseconds time(millisecondsTimeout);
  if (!currentWorker) return std::this_thread::sleep_for(time);
  std::unique_lock lock(currentWorker->mutex);
  // A stop requested before the call throws at once, even for a time of zero. Other wake-ups go on
  // waiting for the rest of the time.
  if (currentWorker->changed.wait_for(lock, time, [] { return currentWorker->stopRequested; })) throw Cancelled();
}

}  // namespace tarvil::inline network
