/*
 * Puts a thread pool through shared loops, nested waiting, failing jobs and a stop with work still
 * queued. Each wait for a result has a time limit, so a deadlock shows up as a failed expectation.
 * Promises, atomics and a mutex pass results between the threads, while plain containers are read
 * once the work on them has ended.
 */
#include "engine/base/core/workers.h"

#include <atomic>
#include <future>
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "support/eventually.h"
#include "support/log_capture.h"

namespace tarvil {
namespace {

using namespace std::chrono_literals;

TEST(Workers, ForEachCoversEveryIndexOnSeveralThreadsAndThrowsTheFailureAfterTheRest) {
  Workers workers(3);
  std::vector<int> squares(500);
  std::mutex mutex;
  std::set<std::thread::id> threads;
  const auto threadCount = [&] {
    const std::scoped_lock lock(mutex);
    return threads.size();
  };
  workers.ForEach(squares.size(), [&](size_t index) {
    {
      const std::scoped_lock lock(mutex);
      threads.insert(std::this_thread::get_id());
    }
    // Needs no lock, as each index writes an element of its own.
    squares[index] = static_cast<int>(index * index);
    // The first call holds on until another thread has taken a part, which shows that the loop is shared.
    if (index == 0) (void)Eventually([&] { return threadCount() > 1; }, 10s);
  });
  for (size_t index = 0; index < squares.size(); ++index) EXPECT_EQ(squares[index], static_cast<int>(index * index));
  EXPECT_GT(threads.size(), 1u);

  std::atomic<int> calls = 0;
  // The failure at index 7 does not cut the loop short: all 50 calls are made before ForEach
  // throws it to its caller.
  EXPECT_THROW(workers.ForEach(50,
                               [&](size_t index) {
                                 ++calls;
                                 if (index == 7) throw std::runtime_error("a bad picture");
                               }),
               std::runtime_error);
  EXPECT_EQ(calls, 50);
}

TEST(Workers, AJobMayWaitForALoopOnItsOwnBusyPool) {
  Workers workers(1);
  std::promise<int> sum;
  workers.Post([&] {
    std::vector<int> values(20);
    // The only worker is this one, so the loop's helper waits behind it; the loop must not wait for the helper.
    workers.ForEach(values.size(), [&](size_t index) { values[index] = static_cast<int>(index); });
    // The values 0 to 19 add up to 190, so the job went through the whole loop by itself.
    sum.set_value(std::accumulate(values.begin(), values.end(), 0));
  });
  auto result = sum.get_future();
  ASSERT_EQ(result.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(result.get(), 190);
}

TEST(Workers, JobsStartInOrderOffTheCallerAndStopRunsWhatWaitsThenStartsAgain) {
  Workers workers(1);
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  std::vector<int> order;
  std::atomic<bool> offCaller = true;
  const auto caller = std::this_thread::get_id();
  // Holds the only worker until the gate opens, so that the jobs below pile up in the queue.
  workers.Post([&, opened] {
    opened.wait();
    if (std::this_thread::get_id() == caller) offCaller = false;
  });
  const LogCapture log;
  for (int job = 0; job < 100; ++job) {
    // The list needs no lock, as one worker runs these jobs in turn and the test reads it after
    // Stop.
    workers.Post([&order, job] { order.push_back(job); });
    // Comes between jobs 50 and 51. It is logged once and must not keep the later ones from
    // running.
    if (job == 50) workers.Post([] { throw std::runtime_error("a failing job"); });
  }
  // A job posted by a job while the pool stops is run too.
  workers.Post([&] { workers.Post([&order] { order.push_back(100); }); });

  // Opens the gate a little later from another thread, to let Stop begin while the jobs are still
  // waiting.
  std::thread opener([&] {
    std::this_thread::sleep_for(50ms);
    gate.set_value();
  });
  // Called on a thread of its own, so that the test can limit how long it waits for it.
  auto stopped = std::async(std::launch::async, [&] { workers.Stop(); });
  ASSERT_EQ(stopped.wait_for(10s), std::future_status::ready);
  opener.join();
  // Jobs 0 to 99 and the nested one, 100, in the order they were posted.
  std::vector<int> expected(101);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(offCaller);
  EXPECT_EQ(log.Count("a failing job"), 1);

  std::atomic<bool> again = false;
  // A stopped pool starts a worker again for the next job.
  workers.Post([&] { again = std::this_thread::get_id() != caller; });
  EXPECT_TRUE(Eventually([&] { return again.load(); }));
}

}  // namespace
}  // namespace tarvil
