/*
 * Tests the daily tasks window, the reward calendar and the window's opening by itself against a
 * scripted server. A pushed day fills the task rows, a click on a row sends a claim, and the
 * answer either confirms the taken state or undoes it. Small marker objects in the scene light up
 * when the menu components call back, which makes those calls visible to the tests.
 */
#include "core/settings/saved_settings.h"
#include "engine/assets/terms.h"
#include "engine/ui/text/text.h"
#include "metagame/daily/daily_calendar_ui.h"
#include "metagame/daily/daily_tasks_ui.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "ui/windows/queue_service.h"

namespace tarvil::metagame {
namespace {

// One task in each state, in row order: done but unclaimed, not done, and already claimed.
constexpr const char* kToday = R"({"day": 2,
    "entry": {"done": true, "reward": {"type": "gold", "amount": 200}},
    "match3": {"reward": {"type": "crystals", "amount": 3}},
    "win5": {"done": true, "claimed": true, "reward": {"type": "gold", "amount": 800}}})";

class DailyScreens : public NetworkTest {
 protected:
  // The calendar reply is scripted before Connect, so it is ready however early the client asks
  // for it.
  void SetUp() override {
    Terms::SetLanguage("English");
    // The flag is static and outlives a test, so it is reset here; otherwise one test could decide
    // whether the window opens in the next.
    DailyTaskShowOnDailyAwardAvailableUI::showToday = false;
    daily = Services::Create<DailyTasksService>();
    ui::QueueService::Create();
    servers.Reply("model.dailyreward", R"({"list": [{"day": 1}, {"day": 2}, {"day": 3}]})");
    Connect();
  }

  // Ready follows the value it is given, on or off. Opened is only ever switched on by its
  // callback, so a test that wants to see a second opening must hide it first.
  void LoadMenu() {
    LoadSceneSource(R"yaml(
- {name: DailyWindow, use: metagame/daily/daily_window, rewardWindow: "@DailyReward"}
- {name: DailyReward, use: metagame/daily/reward_window}
- name: Menu
  components:
    - DailyTaskCollectAvailableUI: {onCollectAvailable: "@Ready.SetActive"}
    - DailyTaskShowOnDailyAwardAvailableUI: {onShow: ["@Opened.SetActive(true)", "@Menu.Showed"]}
  children: [{name: Ready, active: false}, {name: Opened, active: false}]
)yaml");
  }

  // Finds the row anew on each call, so it can be used again after the window has been reopened.
  static Handle<SceneObject> Row(int index) { return ObjectNamed("Tasks")->Children()[index]; }
  static bool Shows(const Handle<SceneObject>& row, std::string_view child) { return row->Find(child)->IsActiveSelf(); }
  static bool Lit(std::string_view name) { return ObjectNamed(name)->IsActiveSelf(); }

  Handle<DailyTasksService> daily;
};

TEST_F(DailyScreens, ATakenRewardIsShownAtOnceAndAFailedClaimCanBeTakenAgain) {
  LoadMenu();
  Push("event.daily.login_reward", kToday);
  const auto window = ComponentOn<ui::ModalWindow>("DailyWindow");
  window->Show();
  Settle();

  ASSERT_EQ(ObjectNamed("Tasks")->ChildCount(), 3);
  EXPECT_EQ(Row(0)->Find("Caption")->GetComponent<Text>()->GetText(), "Log in to the game");
  EXPECT_TRUE(Shows(Row(0), "Take") && !Shows(Row(0), "NotDone") && !Shows(Row(0), "Taken"));
  EXPECT_TRUE(!Shows(Row(1), "Take") && Shows(Row(1), "NotDone") && !Shows(Row(1), "Taken"));
  EXPECT_TRUE(!Shows(Row(2), "Take") && !Shows(Row(2), "NotDone") && Shows(Row(2), "Taken"));
  EXPECT_EQ(Row(0)->Find("Prize")->ChildCount(), 1);
  EXPECT_TRUE(Lit("Ready"));

  servers.Fail("user.dailyreward.claim_entry", 100);
  const auto entry = Row(0);
  entry->GetComponent<DailyTaskItemUI>()->OnClick();
  // Checked before Settle, so the row must turn to taken on the click itself, without the server's
  // answer.
  EXPECT_TRUE(Shows(entry, "Taken") && !Shows(entry, "Take"));
  // The entry was the only task that could be claimed, so the menu's marker goes out with it.
  EXPECT_FALSE(Lit("Ready"));
  Settle();
  EXPECT_EQ(servers.Requests("user.dailyreward.claim_entry").size(), 1u);
  EXPECT_FALSE(window->IsShow()) << "nothing was left to take";
  EXPECT_FALSE(ComponentOn<ui::ModalWindow>("DailyReward")->IsShow());
  EXPECT_FALSE(daily->GetAll()[0]->collected) << "the lobby refused the claim";
  // After the refusal the marker is lit again, because the reward is still there to take.
  EXPECT_TRUE(Lit("Ready"));

  servers.Reply("user.dailyreward.claim_entry", R"({"type": "gold", "amount": 200})");
  window->Show();
  Settle();
  // Stops the test if reopening the window does not offer the reward again, as the click below
  // depends on it.
  ASSERT_TRUE(Shows(Row(0), "Take"));
  Row(0)->GetComponent<DailyTaskItemUI>()->OnClick();
  Settle();
  const auto reward = ComponentOn<ui::ModalWindow>("DailyReward");
  EXPECT_TRUE(reward->IsShow());
  EXPECT_EQ(reward->captionText->GetText(), "Your reward");
  EXPECT_EQ(ObjectNamed("DailyReward")->Find("Frame")->FindInTree("Prize")->ChildCount(), 1);
  EXPECT_TRUE(daily->GetAll()[0]->collected);
  EXPECT_FALSE(Lit("Ready"));
}

TEST_F(DailyScreens, TheCalendarMarksTodayAndOnlyADeveloperMovesIt) {
  LoadMenu();
  Push("event.daily.login_reward", R"({"day": 9})");
  ComponentOn<ui::ModalWindow>("DailyWindow")->Show();
  Settle();
  const auto calendar = ComponentOn<DailyRewardsListUI>("Calendar");
  // Gathers every marked day instead of the first, so two marks at once would fail the comparison.
  const auto marked = [&] {
    std::vector<int> days;
    for (const auto& item : calendar->uiItems) {
      if (item->sceneObject->Find("Today")->IsActiveSelf()) days.push_back(item->GetSource()->day);
    }
    return days;
  };
  ASSERT_EQ(calendar->uiItems.Count(), 3);
  // Day 9 in a calendar of three days is held to 3.
  EXPECT_EQ(marked(), std::vector<int>{3}) << "a day past the end marks the last";

  // With debug off, a click on a day must send nothing.
  calendar->uiItems[0]->OnClick();
  Settle();
  EXPECT_TRUE(servers.Requests("cheat.daily_set_current_day").empty());

  SavedSettings::Instance()->debug = true;
  // A refused change leaves the mark where it was; only an accepted one moves it.
  servers.Fail("cheat.daily_set_current_day", 100);
  calendar->uiItems[1]->OnClick();
  Settle();
  EXPECT_EQ(marked(), std::vector<int>{3});
  servers.Reply("cheat.daily_set_current_day");
  calendar->uiItems[0]->OnClick();
  Settle();
  EXPECT_EQ(servers.Requests("cheat.daily_set_current_day").back()["day"], 1);
  EXPECT_EQ(marked(), std::vector<int>{1});
  // The settings are shared beyond this test, so the flag is put back.
  SavedSettings::Instance()->debug = false;
}

TEST_F(DailyScreens, TheWindowOpensByItselfOnceARunAfterTheLastChange) {
  LoadMenu();
  Push("event.daily.login_reward", kToday);
  StepFor(2);
  Push("event.daily.login_reward", kToday);
  // By now 4.5 seconds have passed since the first push but only 2.5 since the second. One second
  // more opens the window, so the wait lies between 2.5 and 3.5 seconds.
  StepFor(2.5);
  EXPECT_FALSE(Lit("Opened")) << "the second change restarted the wait";
  StepFor(1);
  EXPECT_TRUE(Lit("Opened"));

  ObjectNamed("Opened")->Hide();
  Push("event.daily.login_reward", kToday);
  // Four seconds are longer than that wait, so a second opening would have shown by now.
  StepFor(4);
  EXPECT_FALSE(Lit("Opened"));
}

}  // namespace
}  // namespace tarvil::metagame
