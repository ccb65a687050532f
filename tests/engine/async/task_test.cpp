/*
 * Checks how coroutines end: with a result, a failure, a cancellation or the loss of the object
 * they run on. Tasks and routines wait on sources and delays while the test steps the world, and
 * they write to a shared trace, whose order shows what ran. Tasks of a component outlive hiding
 * but not destruction, whereas its routines stop as soon as the object is hidden. Scope guards
 * show that the frames are unwound.
 */
#include "engine/async/task.h"

#include <gmock/gmock.h>

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

using Tasks = WorldTest;
using Trace = std::vector<std::string>;

Routine Blink(Trace* trace) {
  const ScopeGuard guard([trace] { trace->push_back("blink ended"); });
  co_await Delay(1);
  trace->push_back("blinked");
}

struct Worker : Component {
  Task<int> Fetch(Task<int> source) {
    // Runs when the frame is unwound and reads members through `this`, so the component's memory
    // must outlast its tasks.
    const ScopeGuard guard([this] { trace->push_back(farewell); });
    const int value = co_await source;
    trace->push_back("fetched");
    co_return value + 1;
  }
  Routine Animate() {
    trace->push_back("animating");
    co_await Blink(trace);
    trace->push_back("animated");
  }
  Routine HideSelf() {
    // Hiding stops the routine from within. It still runs up to its next wait, so "hid" is
    // recorded, but is not woken after that.
    sceneObject->Hide();
    trace->push_back("hid");
    co_await NextFrame();
    trace->push_back("woke while hidden");
  }

  Trace* trace = nullptr;
  std::string farewell = "the guard ran, with the component's memory in place";
};

Task<int> Doubled(Task<int> source) { co_return 2 * co_await source; }

Task<> FailAfter(float seconds, CancellationToken token = {}) {
  // A cancelled token ends the wait here, so the throw below is not reached.
  co_await Delay(seconds, token);
  throw std::runtime_error("it failed");
}

TEST_F(Tasks, GoOnWhileHiddenAndServeEveryWaiter) {
  Trace trace;
  const auto worker = Spawn<Worker>();
  worker->trace = &trace;
  const TaskSource<int> source;
  const Task<int> fetch = worker->Fetch(source.GetTask());
  // One task is awaited twice, here while it runs and below once it is done. The value goes 20,
  // 21, 42.
  const Task<int> early = Doubled(fetch);
  worker->sceneObject->Hide();
  Step();

  EXPECT_TRUE(source.SetResult(20));
  EXPECT_FALSE(source.SetResult(0));
  // No frame passes after SetResult, so the waiters have to be resumed inside that call.
  EXPECT_EQ(early.Result(), 42);
  EXPECT_EQ(Doubled(fetch).Result(), 42);
}

TEST_F(Tasks, UnwindWhenTheirComponentIsDestroyed) {
  // A result that comes after the destruction must change nothing: "fetched" stays out of the
  // trace in both rounds.
  for (const bool resumedLate : {true, false}) {
    Trace trace;
    const auto worker = Spawn<Worker>();
    worker->trace = &trace;
    const std::string farewell = worker->farewell;
    const TaskSource<int> source;
    const Task<int> waiter = Doubled(worker->Fetch(source.GetTask()));

    worker->sceneObject->DestroyNow();
    if (resumedLate) source.SetResult(1);
    Step();

    EXPECT_THAT(trace, ElementsAre(farewell));
    EXPECT_TRUE(waiter.WasCancelled());
  }
}

TEST_F(Tasks, LogOnlyFailuresThatNobodySees) {
  Trace lines;
  const LogListener log([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  CancellationSource cancellation;
  // Of the three, just this one is logged: the next is cancelled before it can fail, and the last
  // is kept and its failure read through Result.
  FailAfter(0.5f);
  FailAfter(0.5f, cancellation.Token());
  Task<> stored = FailAfter(0.5f);
  cancellation.Cancel();

  // One frame short of the delay, so the next step is the one that fails.
  StepFor(0.5f - kFrame);
  EXPECT_TRUE(stored.IsRunning());
  Step();
  EXPECT_THROW(stored.Result(), std::runtime_error);
  stored = {};
  EXPECT_THAT(lines, ElementsAre("runtime_error: it failed"));
}

TEST_F(Tasks, TimeOutInUnscaledTime) {
  // At scale 0 the inner delay does not advance, so only a timeout in unscaled time can end it.
  // WhenAll passes that error on.
  Time::SetScale(0);
  const Task<> all = WhenAll(WithTimeout(FailAfter(0.1f), 0.5), CompletedTask(1));
  StepFor(0.6f);
  EXPECT_THROW(all.Result(), TimeoutError);
}

TEST_F(Tasks, RoutinesStopWithTheirObjectAndDoNotStartOnAHiddenOne) {
  Trace trace;
  const auto worker = Spawn<Worker>();
  worker->trace = &trace;
  const Routine animation = worker->Animate();
  worker->SetEnabled(false);
  Step();
  EXPECT_TRUE(animation.IsRunning());

  // Disabling the component left the routine running, but hiding unwinds it, together with the
  // Blink it awaits, before "hid" is written. Animate on the hidden object does not even reach its
  // first line.
  worker->HideSelf();
  EXPECT_FALSE(worker->Animate().IsRunning());
  worker->sceneObject->Show();
  // Longer than Blink's delay, so a routine revived by showing the object would leave "blinked" in
  // the trace.
  StepFor(2);

  EXPECT_THAT(trace, ElementsAre("animating", "blink ended", "hid"));
}

}  // namespace
}  // namespace tarvil
