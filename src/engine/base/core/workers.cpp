/*
 * Runs queued jobs on threads that are started on demand, up to a fixed number. `Post` fills the
 * queue and `Serve`, the loop of each thread, empties it; one mutex guards the queue, the thread
 * list, `idle` and `stopping`. `ForEach` builds a parallel loop on top of `Post`, with the caller
 * taking part.
 */
#include "engine/base/core/workers.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {

Workers::Workers(size_t threads) : size(std::max<size_t>(threads, 1)) {}

Workers::~Workers() { Stop(); }

Workers& Workers::Shared() {
  constexpr size_t kMostThreads = 3;
  const size_t cores = std::thread::hardware_concurrency();
  // Never destroyed: a job may still be posted while the program's statics go.
  static auto& shared = *new Workers(std::clamp<size_t>(cores > 1 ? cores - 1 : 1, 1, kMostThreads));
  return shared;
}

void Workers::Post(Job job) {
  const std::scoped_lock lock(mutex);
  jobs.push_back(std::move(job));
  // A woken thread counts as idle until it has the mutex again, so `idle` is held against the
  // whole queue: with one idle thread, a second quick post sees 1 < 2 and starts another. While
  // stopping, no thread is added, as `Stop` has already taken the list it will join.
  if (idle >= jobs.size() || stopping) return posted.notify_one();
  if (threads.size() < size) threads.emplace_back([this] { Serve(); });
  posted.notify_one();
}

void Workers::ForEach(size_t count, const std::function<void(size_t)>& each) {
  if (count == 0) return;
  // Shared with the workers' jobs, which may start only after this call has returned; they then find nothing left.
  struct Loop {
    std::atomic<size_t> next = 0;
    std::atomic<size_t> done = 0;
    size_t count = 0;
    const std::function<void(size_t)>* each = nullptr;
    std::mutex mutex;
    std::exception_ptr failure;
  };
  const auto loop = std::make_shared<Loop>();
  loop->count = count;
  loop->each = &each;
  const auto run = [loop] {
    // Each index is claimed by one increment. A late helper gets an index past the end and so
    // never touches `each`, which may be gone by then.
    for (size_t index = loop->next++; index < loop->count; index = loop->next++) {
      try {
        (*loop->each)(index);
      } catch (...) {
        const std::scoped_lock lock(loop->mutex);
        if (!loop->failure) loop->failure = std::current_exception();
      }
      if (++loop->done == loop->count) loop->done.notify_all();
    }
  };
  for (size_t helpers = std::min(count - 1, size); helpers > 0; --helpers) Post(run);
  run();
  for (size_t done = loop->done; done < count; done = loop->done) loop->done.wait(done);
  // Needs no lock: a failure is stored before its call is counted in `done`.
  if (loop->failure) std::rethrow_exception(loop->failure);
}

void Workers::Stop() {
  std::vector<std::thread> ending;
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
    // The threads need the mutex to finish, so they are joined from a local list after it is
    // released.
    ending.swap(threads);
  }
  posted.notify_all();
  for (std::thread& thread : ending) thread.join();
  // A job posted while the last threads were ending is run here.
  std::unique_lock lock(mutex);
  while (!jobs.empty()) {
    Job job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    Guarded(job);
    lock.lock();
  }
  stopping = false;
}

void Workers::Serve() {
  std::unique_lock lock(mutex);
  while (true) {
    ++idle;
    posted.wait(lock, [this] { return stopping || !jobs.empty(); });
    --idle;
    // Stopping alone does not end a thread; it leaves only once the queue is empty.
    if (jobs.empty()) return;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    Guarded(job);
    // Destroys what the job captured while the mutex is free, since a destructor may post.
    job = nullptr;
    lock.lock();
  }
}

}  // namespace tarvil::inline engine
