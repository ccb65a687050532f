#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvil::inline engine {

/// A few threads for work that need not hold up the main thread: decoding pictures, reading files ahead, the answers
/// of outside services. Jobs start in the order they were posted. The threads start with the first job.
class Workers {
 public:
  using Job = std::function<void()>;

  explicit Workers(size_t threads);
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  /// Runs the jobs still waiting, as `Stop` does.
  ~Workers();

  /// The engine's pool: one thread fewer than the machine has cores, at least one and at most three.
  static Workers& Shared();

  /// Runs `job` on a worker; what it throws is logged. Any thread may post, a job too.
  void Post(Job job);
  /// Calls `each(index)` for every index below `count`, on the workers and on this thread, and returns when every
  /// call has returned. The first exception of a call is then thrown here.
  void ForEach(size_t count, const std::function<void(size_t)>& each);
  /// Waits for every job that was posted, the waiting ones included, and ends the threads. A later job starts them
  /// again.
  void Stop();

  size_t Size() const { return size; }

 private:
  void Serve();

  const size_t size;
  std::mutex mutex;
  std::condition_variable posted;
  std::deque<Job> jobs;
  std::vector<std::thread> threads;
  /// Threads waiting for a job.
  size_t idle = 0;
  bool stopping = false;
};

}  // namespace tarvil::inline engine
