/*
 * Exercises the main-thread dispatcher, the holders that carry calls from workers to it, the
 * worker threads and a timer. Listeners, routines and holders write letters to one journal, and a
 * pass ticks the dispatcher once and returns what was written, so a short string shows both what
 * ran and in which order. The dispatcher's state is static, which is why the fixture resets it
 * after each test. Worker and timer tests need no pass and stand outside the fixture.
 */
#include "network/dispatch/thread_safe_actions.h"
#include "network/dispatch/threads_controller.h"
#include "network/dispatch/timers.h"
#include "support/eventually.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

struct Dispatcher : testing::Test {
  // Listeners capture this fixture and its journal. The destructor body runs before members are
  // destroyed, so no listener is left when the journal goes.
  ~Dispatcher() override { MainThreadUpdater::Reset(); }

  Callback<> Note(const std::string& text) {
    return [=, this] { journal += text; };
  }
  std::string Pass() {
    MainThreadUpdater::Tick();
    // The journal is emptied on reading, so each expectation covers only what was written since
    // the last pass.
    return std::exchange(journal, "");
  }

  std::string journal;
};

struct Countdown : SteppedRoutine {
  Countdown(std::string& journal, char name, int steps, std::shared_ptr<SteppedRoutine> inner = nullptr)
      : journal(journal), name(name), steps(steps), inner(std::move(inner)) {}

  bool MoveNext() override {
    journal += name;
    // The inner routine is offered on the first step only; from the second step on, current is
    // null.
    current = std::exchange(inner, nullptr);
    // The decrement comes after the comparison, so a routine with 2 steps answers true, true,
    // false and writes its name three times.
    return steps-- > 0;
  }
  std::shared_ptr<SteppedRoutine> Current() const override { return current; }

  std::string& journal;
  char name;
  int steps;
  std::shared_ptr<SteppedRoutine> inner;
  std::shared_ptr<SteppedRoutine> current;
};

TEST_F(Dispatcher, ListenersRunByPriorityAndAFailureEndsThePass) {
  const Callback<> twice = Note("t");
  MainThreadUpdater::AddListener(twice);
  MainThreadUpdater::AddListener(twice);
  MainThreadUpdater::AddListener(Note("1"), true);
  MainThreadUpdater::AddListener(Note("2"), true);
  // Priority listeners go ahead of the others, the latest first, hence 2 before 1. A callback
  // added twice runs twice, and removing it takes away one of the two.
  EXPECT_EQ(Pass(), "21tt");
  EXPECT_TRUE(MainThreadUpdater::RemoveListener(twice));
  EXPECT_EQ(Pass(), "21t");

  const Callback<> failing = [] { throw std::runtime_error("careless"); };
  MainThreadUpdater::AddListener(failing, true);
  EXPECT_THROW(MainThreadUpdater::Tick(), std::runtime_error);
  EXPECT_TRUE(MainThreadUpdater::RemoveListener(failing));
  EXPECT_FALSE(MainThreadUpdater::RemoveListener(failing));
  // The failing tick did not empty the journal. Reading exactly one round here therefore also
  // proves that the failing listener, added last with priority, ran first and kept the others from
  // running.
  EXPECT_EQ(Pass(), "21t");
}

TEST_F(Dispatcher, AnOuterRoutineGoesOnInThePassInWhichItsInnerOneEnds) {
  const auto stopped = std::make_shared<Countdown>(journal, 's', 9);
  MainThreadUpdater::StartRoutine(
      std::make_shared<Countdown>(journal, 'o', 2, std::make_shared<Countdown>(journal, 'i', 1)));
  MainThreadUpdater::StartRoutine(stopped);
  EXPECT_EQ(Pass(), "os");
  MainThreadUpdater::StopRoutine(stopped);
  // Braced elements are evaluated left to right, so these are four successive passes. The inner
  // routine steps with true, then ends in the next pass, where the outer one takes its second
  // step; the outer one ends a pass later and the last pass is silent.
  EXPECT_THAT((std::vector{Pass(), Pass(), Pass(), Pass()}), ElementsAre("i", "io", "o", ""));
}

TEST_F(Dispatcher, HoldersCollapseOrQueueWhatAWorkerTriggers) {
  dispatch::ActionThreadSafe plain;
  dispatch::ActionThreadSafeValue<char> latest;
  dispatch::MultiActionThreadSafe<char> every;
  dispatch::MiltiValueActionCustomHander<char> drained;
  const Callback<char> note = [this](char value) { journal += value; };
  plain.SetAction(Note("!"));
  latest.SetAction(note);
  every.Invoke('?');
  // A value triggered while no action is set is lost: the question mark does not turn up in the
  // later passes either.
  EXPECT_EQ(Pass(), "");
  every.SetAction(note);
  // Setting the same action again does not double it; each value is noted once below.
  every.SetAction(note);
  every.SetAction([this] { journal += "."; });
  drained.SetAction(note);

  // The join makes sure that all three rounds are in before the pass starts.
  std::jthread([&] {
    for (const char value : {'a', 'b', 'c'}) {
      plain.Invoke();
      latest.Invoke(value);
      every.Invoke(value);
      drained.Invoke(value);
    }
  }).join();
  // Three triggers collapse to one exclamation mark in the plain holder and to the last value, c,
  // in the next. The third queues each value and runs its parameterless action after each. The
  // fourth stays silent until OnUpdate is called.
  EXPECT_EQ(Pass(), "!ca.b.c.");
  drained.OnUpdate();
  EXPECT_EQ(Pass(), "abc");
}

TEST_F(Dispatcher, OtherThreadsMayChangeTheListenersDuringAPass) {
  std::atomic<int> rounds = 0;
  // Declared after rounds, so it is stopped and joined before the counter goes away. Its listener
  // does nothing and cannot disturb the expected text.
  const std::jthread other([&](const std::stop_token& stop) {
    for (const Callback<> listener = [] {}; !stop.stop_requested(); ++rounds) {
      MainThreadUpdater::AddListener(listener);
      MainThreadUpdater::RemoveListener(listener);
    }
  });
  // Both sides must reach 1000 rounds, so the loop cannot finish before the other thread has
  // really been at work.
  for (int passes = 0; passes < 1000 || rounds < 1000; ++passes) {
    MainThreadUpdater::AddListener(Note("x"));
    ASSERT_EQ(Pass(), "x");
    MainThreadUpdater::RemoveAllListeners();
  }
}

TEST(Workers, AStopWakesOnlyTheFirstRunOfThatWork) {
  const Callback<std::any> sleeper = [](const std::any& milliseconds) {
    ThreadsController::Sleep(std::any_cast<int>(milliseconds));
  };
  EXPECT_FALSE(ThreadsController::StartThread(nullptr));
  EXPECT_FALSE(ThreadsController::StopThread(sleeper));
  const auto finished = ThreadsController::StartThread(sleeper, 0);
  finished->Join();
  // A million milliseconds is about 17 minutes, so an end seen soon after comes from the stop and
  // not from the sleep running out.
  const auto first = ThreadsController::StartThread(sleeper, 1'000'000);
  const auto second = ThreadsController::StartThread(sleeper, 1'000'000);
  // Thread names begin with a running number. It is compared with that of the earlier thread
  // because other tests may have started threads too.
  EXPECT_EQ(first->name, fmt::format("{}ThreadsControllerThread", std::stoi(finished->name) + 1));

  EXPECT_TRUE(ThreadsController::StopThread(sleeper));
  ASSERT_TRUE(Eventually([&] { return first->HasEnded(); }));
  EXPECT_FALSE(second->HasEnded());
  ThreadsController::StopAllThreads();
  EXPECT_TRUE(Eventually([&] { return second->HasEnded(); }));
}

TEST(WaitTimer, ExpiresOnlyAfterItsTime) {
  WallClock::Freeze(DateTime::FromUnixSeconds(1000));
  const WaitTimer timer(1.5f);
  WallClock::Advance(TimeSpan::FromSeconds(1.5));
  // At exactly 1.5 seconds the timer still runs; one millisecond more expires it.
  EXPECT_FALSE(timer.IsExpired());
  WallClock::Advance(TimeSpan::FromMilliseconds(1));
  EXPECT_TRUE(timer.IsExpired());
  WallClock::Reset();
}

}  // namespace

}  // namespace tarvil
