/*
 * Checks how windows open, close and take turns, by stepping simulated time and looking at tasks,
 * positions and input. The modal window tests follow the tasks that showing and hiding return,
 * including calls made halfway through an animation. The fading and waiting tests look at whether
 * input is blocked and given back. The queue tests hold task sources open by hand, so that they
 * decide when each entry ends.
 */
#include "toolkit/toolkit_test.h"
#include "ui/windows/modal_window.h"
#include "ui/windows/queue_service.h"
#include "ui/windows/wait_indicator.h"
#include "ui/windows/window_show_hide_animation.h"

namespace tarvil::ui {
namespace {

using Windows = ToolkitTest;

TEST_F(Windows, AModalWindowGrowsOutOfItsCallerAndHidesOnceForAllWhoAsk) {
  Show(R"(
  - {name: Opener, use: widgets/button, rect: {anchor: top-left}}
  - {name: Window, use: ui/modal_window, caller: "@Opener"})");
  const auto window = ComponentOn<ModalWindow>("Window");
  const auto hides = Counted(window->onHideCustom);
  // Hiding a window that is not shown has nothing to wait for, so its task is done at once.
  EXPECT_TRUE(window->HideAsync().IsDone());

  const Task<> showing = window->ShowAsync();
  // The frame starts near the button named as its caller and ends in the middle of the screen.
  EXPECT_LT(glm::distance(Middle("Frame"), Middle("Opener")), 80);
  StepFor(0.3f);
  EXPECT_TRUE(showing.Succeeded());
  EXPECT_EQ(Middle("Frame"), Vector2(640, 360));
  EXPECT_TRUE(window->ShowAsync().IsDone());

  Tap("Close");
  // The tap has already begun the closing. This call joins it, so both together must raise the
  // callback once.
  const Task<> hiding = window->HideAsync();
  EXPECT_EQ(*hides, 0);
  Step();
  // Showing during the closing does not turn it round: the window still ends up hidden.
  window->Show();
  StepFor(0.3f);
  EXPECT_TRUE(hiding.Succeeded());
  EXPECT_EQ(*hides, 1);
  EXPECT_FALSE(window->IsShow());
  EXPECT_FALSE(window->HideTask());
  // The closing must leave the frame back at its place in the centre.
  EXPECT_EQ(Middle("Frame"), Vector2(640, 360));
}

TEST_F(Windows, ASlidingWindowCrossesTheScreenAndClosesEvenIfItsListenerFails) {
  Show("\n  - {name: Window, use: ui/modal_window, slide: true}");
  const auto window = ComponentOn<ModalWindow>("Window");
  window->Show();
  // The frame comes in from beyond the left edge at 0 and leaves past the right edge at 1280.
  EXPECT_LT(ScreenRect("Frame").Max().x, 0);
  StepFor(0.5f);
  EXPECT_EQ(window->GetBackgroundColorAlpha(), 1);
  window->Hide();
  StepFor(0.5f);
  EXPECT_GT(ScreenRect("Frame").min.x, 1280);

  // The exception must reach whoever awaits the hiding, yet the window still has to close and drop
  // its task; a task left behind would look like a closing that never ends.
  window->onHide = [] { throw std::runtime_error("broken"); };
  window->Show();
  StepFor(0.5f);
  const Task<> hiding = window->HideAsync();
  Step();
  EXPECT_TRUE(hiding.Failed());
  EXPECT_FALSE(window->IsShow());
  EXPECT_FALSE(window->HideTask());
}

TEST_F(Windows, ATemplateGivesAHiddenCopy) {
  Show("\n  - {name: Window, use: ui/modal_window}");
  const auto inScene = ComponentOn<ModalWindow>("Window");
  EXPECT_EQ(inScene->NewOrThis(), inScene);

  // A window outside any scene acts as a template: NewOrThis makes a copy that is in a scene and
  // hidden, whereas a window already in a scene returns itself.
  const auto original = SceneObject::CreateDetached("Template");
  const auto copy = original->AddComponent<ModalWindow>()->NewOrThis();
  EXPECT_TRUE(copy->sceneObject->GetScene());
  EXPECT_FALSE(copy->IsShow());
}

TEST_F(Windows, AFadingWindowAlwaysGivesInputBack) {
  Show("\n  - {name: Window, use: ui/fading_window}");
  const auto window = ComponentOn<WindowShowHideAnimation>("Window");
  // Ways in which a fade can end. Destruction comes last, because the loop shares one window and
  // nothing could be shown after it.
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"played out", [&] { StepFor(0.3f); }},
      {"hidden twice",
       [&] {
         window->HideWindow();
         StepFor(0.3f);
       }},
      {"its screen hidden",
       [&] {
         ObjectNamed("Screen")->Hide();
         ObjectNamed("Screen")->Show();
       }},
      {"destroyed", [&] { window->sceneObject->DestroyNow(); }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    window->ShowWindow();
    window->HideWindow();
    Step(2);
    EXPECT_TRUE(Input().IsBlocked());
    end();
    EXPECT_FALSE(Input().IsBlocked());
    // The handle tests false once the window is destroyed, and this check must come before the
    // object is reached through it.
    EXPECT_FALSE(window && window->sceneObject->IsActiveSelf());
  }
}

TEST_F(Windows, AWaitBlocksAtOnceSpinsLaterAndEndsOnTime) {
  Show("\n  - {name: Buy, use: widgets/button}\n  - {name: Wait, use: ui/wait_indicator}");
  const auto wait = ComponentOn<WaitIndicator>("Wait");
  // The button has a point to tap as long as the indicator does not cover it.
  const auto canBuy = [] { return probe::TapPoint(ObjectNamed("Buy")).has_value(); };
  const auto spins = [] { return probe::IsVisible(ObjectNamed("Spinner")); };

  // The spinner appears after 1 s and the wait ends at 3 s; the last argument decides whether
  // input is blocked meanwhile.
  wait->Show(1, 3, true);
  StepFor(0.9f);
  EXPECT_FALSE(canBuy());
  EXPECT_FALSE(spins());
  StepFor(1.1f);
  EXPECT_TRUE(spins());

  // Two seconds into the first wait, a new one starts both times again: the spinner goes away, is
  // back by 2.9 s, and the indicator hides after 3 s.
  wait->Show(1, 3, false);
  EXPECT_FALSE(spins());
  StepFor(2.9f);
  EXPECT_TRUE(spins());
  EXPECT_TRUE(canBuy());
  StepFor(0.2f);
  EXPECT_FALSE(wait->sceneObject->IsActiveSelf());
}

TEST_F(Windows, AWaitUnderAHiddenParentNeverSpinsAndOutlastsItsMaximum) {
  Show("\n  - {name: Panel, active: false, rect: {}, children: [{name: Wait, use: ui/wait_indicator}]}");
  const auto wait = ComponentOn<WaitIndicator>("Wait");
  const auto spinner = ObjectNamed("Spinner");

  // The indicator is marked active, but its parent is not, so it is not active in the scene.
  wait->Show(1, 3, true);
  StepFor(4);
  EXPECT_TRUE(wait->sceneObject->IsActiveSelf()) << "its own object is shown, but no timer runs to hide it";
  EXPECT_FALSE(spinner->IsActiveSelf());

  ObjectNamed("Panel")->Show();
  StepFor(4);
  EXPECT_TRUE(wait->sceneObject->IsActiveSelf());
  EXPECT_FALSE(spinner->IsActiveSelf()) << "the timers that were never started do not start on showing";
}

TEST_F(Windows, TheQueueFollowsTasksInOrderAndPassesOverDeadOwners) {
  const auto queue = QueueService::Create();
  const auto owner = SceneObject::Create("Owner");
  const auto doomed = SceneObject::Create("Doomed");
  const TaskSource<> first, orphan, third, fourth;
  // A task that is already complete never becomes the active one.
  queue->Add(CompletedTask(), owner);
  EXPECT_FALSE(queue->ActiveTask());

  queue->Add(first.GetTask(), owner);
  queue->Add(orphan.GetTask(), doomed);
  queue->Add(third.GetTask(), owner);
  doomed->DestroyNow();
  Step();
  EXPECT_EQ(queue->ActiveTask(), first.GetTask());
  // Cancelling ends a task as far as the queue is concerned. The next in line belonged to the
  // destroyed owner, so it is passed over and the third follows.
  first.SetCancelled();
  Step();
  EXPECT_EQ(queue->ActiveTask(), third.GetTask());

  // The third task is still unfinished, but the death of its owner takes it out of the way.
  owner->DestroyNow();
  // A predicate can stand in for an owner; this one keeps its entry wanted for good.
  queue->Add(fourth.GetTask(), [] { return true; });
  Step();
  EXPECT_EQ(queue->ActiveTask(), fourth.GetTask());
}

TEST_F(Windows, APopUpAddedInTurnOpensOnlyWhenThoseBeforeItHaveEnded) {
  const auto queue = QueueService::Create();
  const auto owner = SceneObject::Create("Owner");
  const auto doomed = SceneObject::Create("Doomed");
  const TaskSource<> first, shown;
  std::vector<std::string> opened;
  queue->Add(first.GetTask(), owner);
  // The queue gets a function instead of a running task, and calls it when the turn comes. With
  // its owner gone, it is never called, so "orphan" must not appear.
  queue->AddInTurn(
      [&] {
        opened.emplace_back("orphan");
        return CompletedTask();
      },
      doomed);
  queue->AddInTurn(
      [&] {
        opened.emplace_back("daily");
        return shown.GetTask();
      },
      owner);
  doomed->DestroyNow();
  StepFor(1);
  EXPECT_TRUE(opened.empty()) << "the first is still open";
  first.SetResult();
  Step();
  EXPECT_EQ(opened, std::vector<std::string>{"daily"});
  EXPECT_EQ(queue->ActiveTask(), shown.GetTask());

  queue->AddInTurn(
      [&] {
        opened.emplace_back("third");
        return CompletedTask();
      },
      owner);
  // The daily one is still open, so the new entry has to wait even though nothing else is queued.
  EXPECT_EQ(opened.size(), 1u);
  shown.SetResult();
  Step();
  EXPECT_EQ(opened.back(), "third");
}

}  // namespace
}  // namespace tarvil::ui
