#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/async/time.h"

// What a task or routine can wait for. Each wait takes a token too, and throws `Cancelled` once that is cancelled.

namespace tarvil::inline engine {

/// A wait that is looked at once a frame: after the updates and before the late updates, from the next frame on.
class [[nodiscard]] FrameWait {
 public:
  explicit FrameWait(CancellationToken token) : token(std::move(token)) {}

  bool await_ready() { return token.IsCancelled() || IsOverAtOnce(); }
  void await_suspend(WaitingCoroutine waiting);
  void await_resume() const;

 protected:
  ~FrameWait() = default;

 private:
  friend class Scheduler;

  virtual bool IsOver() { return true; }
  virtual bool IsOverAtOnce() { return false; }
  virtual bool EndsFrame() const { return false; }
  bool Poll();

  CancellationToken token;
  std::exception_ptr failure;
};

class [[nodiscard]] NextFrame final : public FrameWait {
 public:
  explicit NextFrame(CancellationToken token = {}) : FrameWait(std::move(token)) {}
};

/// Until this frame has been drawn.
class [[nodiscard]] EndOfFrame final : public FrameWait {
 public:
  explicit EndOfFrame(CancellationToken token = {}) : FrameWait(std::move(token)) {}

 private:
  bool EndsFrame() const override { return true; }
};

template <double (*kClock)()>
class [[nodiscard]] ClockWait final : public FrameWait {
 public:
  explicit ClockWait(double seconds, CancellationToken token = {})
      : FrameWait(std::move(token)), end(kClock() + seconds) {}

 private:
  // Frame steps are floats, so their sum can fall a hair short of a round number.
  static constexpr double kSlack = 1e-5;

  bool IsOver() override { return kClock() + kSlack >= end; }

  double end;
};

/// Seconds of scaled time, and at least until the next frame.
using Delay = ClockWait<Time::Now>;
using DelayUnscaled = ClockWait<Time::UnscaledNow>;

/// Until the condition holds. It is tested at once, so a true one costs no frame.
template <class Condition>
class [[nodiscard]] Until final : public FrameWait {
 public:
  explicit Until(Condition condition, CancellationToken token = {})
      : FrameWait(std::move(token)), condition(std::move(condition)) {}

 private:
  bool IsOver() override { return static_cast<bool>(condition()); }
  bool IsOverAtOnce() override { return IsOver(); }

  Condition condition;
};

struct TimeoutError : std::runtime_error {
  TimeoutError() : runtime_error("The operation timed out.") {}
};

/// The task's outcome, or `TimeoutError` after that much unscaled time. The task itself runs on.
template <class T>
Task<T> WithTimeout(Task<T> task, double seconds) {
  const double end = Time::UnscaledNow() + seconds;
  co_await Until([&] { return task.IsDone() || Time::UnscaledNow() >= end; });
  if (task.IsRunning()) throw TimeoutError();
  co_return task.Result();
}

}  // namespace tarvil::inline engine
