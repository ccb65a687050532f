/*
 * Steps simulated time past a countdown and a delayed event, and checks the text shown and how
 * often their callbacks run. Several waits end just before a deadline, so the next one shows what
 * crossing it does.
 */
#include "engine/async/time.h"
#include "toolkit/toolkit_test.h"
#include "ui/timers/revers_timer_ui.h"
#include "ui/timers/timer_event.h"

namespace tarvil::ui {
namespace {

using testing::ElementsAre;
using Timers = ToolkitTest;

TEST_F(Timers, ACountdownWaitsToBeStartedAndRunsWhileTheGameIsPaused) {
  Show("\n  - {name: Timer, use: ui/countdown}");
  const auto timer = ComponentOn<ReversTimerUI>("Timer");
  const auto stops = Counted(timer->onStop);
  EXPECT_FALSE(timer->IsStarted());

  // At a scale of zero, a countdown that still reaches 00:00 cannot be running on scaled time.
  Time::SetScale(0);
  timer->SetTimerAndStart(3);
  Step();
  EXPECT_THAT(probe::VisibleTexts(), ElementsAre("00:03"));
  StepFor(2.9f);
  EXPECT_EQ(*stops, 0);
  StepFor(1);
  EXPECT_EQ(*stops, 1);
  EXPECT_THAT(probe::VisibleTexts(), ElementsAre("00:00"));
}

TEST_F(Timers, TheTimeLeftIsRoundedToEvenSeconds) {
  const auto timer = Spawn<ReversTimerUI>();
  // Ties go to the even second: 59.5 becomes 60 and reads 01:00, but 58.5 becomes 58. Hours do not
  // wrap at 24.
  for (const auto& [seconds, text] :
       {std::pair{3725.4f, "01:02:05"}, {59.5f, "01:00"}, {58.5f, "00:58"}, {360000, "100:00:00"}}) {
    EXPECT_EQ(timer->FormatTime(seconds), text);
  }
  timer->mode = ReversTimerUI::Mode::ss_only;
  EXPECT_EQ(timer->FormatTime(72.6f), "73");
}

TEST_F(Timers, AnEventRepeatsOrWaitsToBeRestarted) {
  const auto timer = Spawn<TimerEvent>();
  const auto actions = Counted(timer->onAction);
  timer->delay = 1;
  StepFor(2.5f);
  EXPECT_EQ(*actions, 2);
  // The third delay is half over here, so it still fires once, and then nothing more happens until
  // Restart.
  timer->repeatable = false;
  StepFor(3);
  EXPECT_EQ(*actions, 3);
  timer->Restart();
  StepFor(0.9f);
  EXPECT_EQ(*actions, 3);
  StepFor(3);
  EXPECT_EQ(*actions, 4);
}

}  // namespace
}  // namespace tarvil::ui
