/*
 * Drives the daily calendar service, the daily location tasks and the window for a completed task
 * through a scripted server. Each test creates its service before Connect(), then feeds it pushed
 * events and reads the state back. The location tests depend on the sequence of pushes, because a
 * completed task counts as news only if an earlier push showed it open.
 */
#include "metagame/daily/model/daily_services.h"

#include "engine/assets/terms.h"
#include "engine/ui/text/text.h"
#include "metagame/daily/location_task_complete_ui.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"

namespace tarvil::metagame {
namespace {

using DailyServices = NetworkTest;

TEST_F(DailyServices, TheCalendarIsAskedForUntilItArrivesAndMissingTasksAreEmpty) {
  const auto daily = Services::Create<DailyTasksService>();
  int published = 0;
  daily->AddTasksChangeListener([&] { ++published; });
  EXPECT_TRUE(daily->GetAll().IsNull());
  Connect();

  // With this request failing, the first push has to be enough for the day and the tasks, while
  // the rewards list stays empty.
  servers.Fail("model.dailyreward", 100);
  Push("event.daily.login_reward", R"({"day": 3, "match3": {"done": true},
      "entry": {"done": true, "claimed": true, "reward": {"type": "gold", "amount": 50}}})");
  EXPECT_EQ(daily->CurrentDay(), 3);
  const auto tasks = daily->GetAll();
  // The push names two tasks, yet three come back: win5 is filled in as not done, and match3, sent
  // without a reward, gets one with amount 0.
  ASSERT_EQ(tasks.Count(), 3);
  EXPECT_TRUE(tasks[0]->id == "entry" && tasks[0]->collected && tasks[0]->reward->amount == 50);
  EXPECT_TRUE(tasks[1]->id == "match3" && tasks[1]->done && !tasks[1]->collected && tasks[1]->reward->amount == 0);
  EXPECT_TRUE(tasks[2]->id == "win5" && !tasks[2]->done);
  EXPECT_TRUE(daily->GetDailyRewardsList().empty());

  servers.Reply("model.dailyreward", R"({"list": [{"day": 1, "win5Reward": {"type": "crystals", "amount": 4}}]})");
  Push("event.daily.login_reward", R"({"day": 4})");
  Push("event.daily.login_reward", R"({"day": 4})");
  // One request failed and one was answered. The last push adds no third, so a calendar that has
  // arrived is not asked for again.
  EXPECT_EQ(servers.Requests("model.dailyreward").size(), 2u);
  EXPECT_EQ(daily->GetDailyRewardsList().First()->win5Reward->amount, 4);
  EXPECT_EQ(published, 3);
}

TEST_F(DailyServices, OnlyALocationTaskThatWasOnceOpenIsNewsWhenComplete) {
  const auto service = Services::Create<DailyLocationTasksService>();
  Connect();
  // Canyon is complete in its very first push, so it counts as seen. Summit is open here and
  // complete in the next push, so it stays unseen.
  Push("event.daily.tasks.location", R"({"tasks": [{"location": "canyon", "isComplete": true},
      {"location": "summit", "reward": {"type": "gold", "amount": 5}}]})");
  Push("event.daily.tasks.location", R"({"tasks": [{"location": "summit", "isComplete": true}]})");
  // An event without a task list must leave both known tasks in place.
  Push("event.daily.tasks.location", "{}");

  EXPECT_EQ(service->GetAllTasks().Count(), 2);
  EXPECT_TRUE(service->GetTaskForLocation("canyon")->seen);
  const auto summit = service->GetTaskForLocation("summit");
  EXPECT_TRUE(summit->data->isComplete);
  EXPECT_FALSE(summit->seen);
  // The completing push carried no reward, so the 5 from the earlier push must survive the update.
  EXPECT_EQ(summit->reward->amount, 5);
  EXPECT_FALSE(service->GetTaskForLocation("Summit"));
}

TEST_F(DailyServices, ACompletedLocationTaskIsShownOnce) {
  Terms::SetLanguage("English");
  Services::Create<DailyLocationTasksService>();
  Connect();
  LoadSceneSource("- use: metagame/daily/task_complete_window");
  const auto window = ComponentOn<LocationTaskCompleteUI>("TaskComplete");
  // Hiding the window first means that a true result can come only from this call and not from an
  // earlier showing.
  const auto showsFor = [&](const char* location) {
    window->sceneObject->Hide();
    window->TryShowAsync(location).Result();
    StepFor(1);
    return window->modalWindow->IsShow();
  };

  Push("event.daily.tasks.location", R"({"tasks": [{"location": "canyon", "task": "kill_5"}]})");
  EXPECT_FALSE(showsFor("canyon"));
  Push("event.daily.tasks.location", R"({"tasks": [{"location": "canyon", "task": "kill_5", "isComplete": true,
      "reward": {"type": "gold", "amount": 300}}]})");
  // Asking for another location must not use up canyon's one showing, which the next line still
  // expects.
  EXPECT_FALSE(showsFor("summit"));
  EXPECT_TRUE(showsFor("canyon"));
  EXPECT_EQ(ComponentOn<Text>("Task")->GetText(), "Kill 5 enemies");
  EXPECT_EQ(window->rewardRoot->ChildCount(), 1);
  EXPECT_FALSE(showsFor("canyon"));
}

}  // namespace
}  // namespace tarvil::metagame
