/*
 * Checks frame by frame how frame listeners and a cross-thread mailbox behave when a listener
 * throws, the list changes during a walk, or the worker is stopped.
 */
#include "core/frame/action_thread_safe.h"
#include "support/log_capture.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

using testing::ElementsAre;
using FrameHub = WorldTest;

TEST_F(FrameHub, AFailureStopsNobodyButAChangeEndsTheWalk) {
  const LogCapture log;
  std::string journal;
  const Callback<> added = [&] { journal += "n"; };
  const Callback<> last = [&] { journal += "l"; };
  FrameCallbackHub::AddListener([] { throw std::runtime_error("careless"); });
  FrameCallbackHub::AddListener([&] { FrameCallbackHub::AddListener(added); });
  EXPECT_TRUE(FrameCallbackHub::AddListener(last));
  EXPECT_FALSE(FrameCallbackHub::AddListener(last));
  Subscriptions subscriptions;
  subscriptions += FrameCallbackHub::onUpdate.Subscribe([&] { journal += "."; });

  // Listeners run before onUpdate. Frame 1 logs only ".", because adding a listener ends the walk
  // before `last`; in frame 2 the repeated add changes nothing, giving "ln."; frame 3, without
  // `last`, gives "n.".
  Step(2);
  EXPECT_TRUE(FrameCallbackHub::RemoveListener(last));
  Step();
  EXPECT_EQ(journal, ".ln.n.");
  EXPECT_EQ(log.Count("careless"), 3);
}

TEST_F(FrameHub, AMailboxDeliversTheLatestValueAndNothingFromAStoppedWorker) {
  std::vector<float> delivered;
  const Callback<float> note = [&](float value) { delivered.push_back(value); };
  ActionThreadSafe<float> progress;
  progress.SetAction(note);

  ThreadsController::StartThread([&] {
    progress.Invoke(0.25f);
    progress.Invoke(0.75f);
    ThreadsController::StopAllThreads();
    progress.Invoke(1);
  })->Join();
  Step(2);

  progress.Invoke(2);
  // RemoveAction also discards the pending 2, so setting the action again delivers nothing.
  progress.RemoveAction();
  Step();
  progress.SetAction(note);
  Step();
  EXPECT_THAT(delivered, ElementsAre(0.75f));
}

}  // namespace

}  // namespace tarvil
