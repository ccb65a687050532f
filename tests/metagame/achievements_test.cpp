/*
 * Tests the achievement rows, the window that takes a reward, and the insignia lists against a
 * scripted server. Pushed events change the stored achievements and the rows follow them. Taking a
 * reward only sends a request, and the row changes when the server's update arrives. Insignia
 * lists answer a query by filling items already placed or by making new ones, and pass the records
 * on to other lists.
 */
#include "core/services/service_templates.h"
#include "engine/assets/terms.h"
#include "engine/ui/text/text.h"
#include "metagame/achievements/achievements_ui.h"
#include "metagame/achievements/insignias_ui.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"

namespace tarvil::metagame {
namespace {

// Builds a small scene with the list, its row template and the reward window, joined by their "@"
// references.
class AchievementsScreen : public NetworkTest {
 protected:
  // The language is fixed first because the tests compare English labels. The service exists
  // before the connection and the scene, so the first push finds it in place.
  void SetUp() override {
    Terms::SetLanguage("English");
    service = Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<AchievementsService>());
    Connect();
    LoadSceneSource(R"yaml(
- name: List
  components:
    - AchievementsTab: {scroller: "@Rows", images: "@Icons", achievementsAcceptWindow: "@TakeWindow"}
  children:
    - {name: Rows, use: ui/scroller, components: [{AchievementsScroller: {itemTemplate: "@Row", rootItems: "@Content", initPoolSize: 0}}]}
    - {name: Row, use: metagame/achievements/achievement_row, active: false}
    - {name: Icons, components: [{ImagesCollection: {images: [metagame/achievements/play_battles]}}]}
- {name: TakeWindow, use: metagame/achievements/take_window}
)yaml");
  }

  // Asks the scroller anew each time, so the result reflects rows added since the last call.
  List<Handle<AchievementScrollerItem>> Rows() { return ComponentOn<AchievementsScroller>("Rows")->itemsList; }

  Handle<AchievementsService> service;
};

TEST_F(AchievementsScreen, FillsWhenTheListComesAndRowsFollowTheirOwnUpdates) {
  ComponentOn<AchievementsTab>("List")->Init();
  // The pool starts at size 0, so no row may exist before a list has come.
  EXPECT_TRUE(Rows().empty());
  Push("event.achievements", R"({"list": [
      {"name": "play_battles", "value": 3, "level": 1, "nextLevelValue": 10, "levelTaken": 1, "rewardCrystals": 4},
      {"name": "win_battles", "value": 0, "level": 0, "nextLevelValue": 1, "levelTaken": 0}]})");
  Step(3);
  ASSERT_EQ(Rows().Count(), 2);
  const auto battles = Rows()[0];
  const auto wins = Rows()[1];
  EXPECT_EQ(battles->nameLabel->GetText(), "Soldier");
  EXPECT_EQ(battles->progressLabel->GetText(), "3 / 10");

  // Only value and level are sent: they go from 3 to 10 and from 1 to 2, while the goal of 10, the
  // level taken and the prize of 4 must survive.
  Push("event.achievement_update", R"({"name": "play_battles", "value": 10, "level": 2})");
  // A name not in the list yet is added, which brings the count from 2 to 3.
  Push("event.achievement_update", R"({"name": "make_headshots", "value": 1})");
  const auto stored = service->Find("play_battles");
  EXPECT_TRUE(stored->value == 10 && stored->level == 2 && stored->nextLevelValue == 10 && stored->levelTaken == 1 &&
              stored->rewardCrystals == 4)
      << "what an update leaves out stays";
  EXPECT_EQ(service->GetAllAchievements().Count(), 3);
  // Level 2 is above the taken level 1, so the button replaces the progress.
  EXPECT_TRUE(battles->getRewardButton->IsActiveSelf());
  EXPECT_FALSE(battles->progress->IsActiveSelf());
  EXPECT_EQ(wins->progressLabel->GetText(), "0 / 1") << "another name's update leaves the row alone";
}

TEST_F(AchievementsScreen, ARowShowsWhatItsAchievementWaitsFor) {
  // The button shows when level is above levelTaken, and an achievement at level 0 is locked. The
  // value is capped at the goal: 30 of 20 reads "20 / 20" with a full line. A goal of 0 gives an
  // empty line instead of a division by zero.
  const struct {
    const char* name;
    const char* record;
    bool take, progress, completed, prize, lock;
    const char* label;
    float fill;
  } cases[] = {
      {"a reward waits", R"({"level": 2, "levelTaken": 1, "nextLevelValue": 5, "value": 4})", true, false, false, true,
       false, "4 / 5", 0.8f},
      {"every level done", R"({"level": 2, "levelTaken": 2, "nextLevelValue": 0, "value": 9})", false, false, true,
       false, false, "0 / 0", 0},
      {"none reached", R"({"level": 0, "levelTaken": 0, "nextLevelValue": 3, "value": 1})", false, true, false, true,
       true, "1 / 3", 1 / 3.0f},
      {"past the goal", R"({"level": 1, "levelTaken": 1, "nextLevelValue": 20, "value": 30})", false, true, false, true,
       false, "20 / 20", 1},
      {"no goal sent", R"({"value": 7})", false, true, false, true, false, "0 / ", 0},
  };
  ComponentOn<AchievementsTab>("List")->Init();
  Push("event.achievements", R"({"list": [{"name": "play_battles"}]})");
  Step(2);
  const auto row = Rows().First();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Json update = Json::Parse(test.record);
    // The records leave the name out, and without it the update would not reach the row.
    update["name"] = "play_battles";
    // Empties the store so that each case starts clean. An update keeps the fields it leaves out,
    // so "no goal sent" would otherwise inherit level 1 and goal 20 from the case before.
    service->ApplyList(AchievementData{});
    Push("event.achievement_update", update);
    EXPECT_EQ(row->getRewardButton->IsActiveSelf(), test.take);
    EXPECT_EQ(row->progress->IsActiveSelf(), test.progress);
    EXPECT_EQ(row->completedLabel->IsActiveSelf(), test.completed);
    EXPECT_EQ(row->rewardLabel->sceneObject->IsActiveSelf(), test.prize);
    EXPECT_EQ(row->lockSymbol->IsActiveSelf(), test.lock);
    // A locked achievement shows its icon as a black shape; otherwise the picture keeps its own
    // colours.
    EXPECT_EQ(row->icon->GetColor(), test.lock ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1));
    EXPECT_EQ(row->progressLabel->GetText(), test.label);
    // Compared with a tolerance because a fill such as 1/3 has no exact floating-point value.
    EXPECT_NEAR(row->progressLine->imageProgress->GetFillAmount(), test.fill, 1e-4);
  }
}

TEST_F(AchievementsScreen, TakingARewardAsksFirstAndTheLobbyDecides) {
  // Here the list arrives before the tab is initialised, the reverse of the first test, and the
  // row must still appear.
  Push(
      "event.achievements",
      R"({"list": [{"name": "play_battles", "level": 2, "levelTaken": 1, "rewardCrystals": 4, "nextLevelValue": 50}]})");
  ComponentOn<AchievementsTab>("List")->Init();
  Step(2);
  const auto row = Rows().First();
  // The row's button only opens the window; the request is sent when the window is accepted.
  row->OnPressButtonGetAchievement();
  const auto window = ComponentOn<AchievementsAcceptWindow>("TakeWindow");
  ASSERT_TRUE(window->modalWindow->IsShow());
  EXPECT_EQ(window->nameLabel->GetText(), "Soldier");
  EXPECT_EQ(window->rewardLabel->GetText(), "4");

  servers.Reply("achievement.take");
  window->OnPressButtonAccept();
  Settle();
  ASSERT_EQ(servers.Requests("achievement.take").size(), 1u);
  EXPECT_EQ(servers.Requests("achievement.take")[0]["name"], "play_battles");
  EXPECT_TRUE(row->getRewardButton->IsActiveSelf()) << "the row waits for the lobby's update";
  // With levelTaken raised to 2 it equals the level, so nothing is left to take and the button
  // goes.
  Push("event.achievement_update", R"({"name": "play_battles", "levelTaken": 2, "rewardCrystals": 6})");
  EXPECT_FALSE(row->getRewardButton->IsActiveSelf());
  EXPECT_EQ(row->levelLabel->GetText(), "2");
}

using Insignias = NetworkTest;

TEST_F(Insignias, StandInPlaceOrAreMadeOnePerRecord) {
  // The id is the type and the series joined by an underscore, with the series in lower case.
  EXPECT_EQ(InsigniasUtil::GenerateInsigniaId(InsigniaType::order, InsigniaSeries::topWeekTournamentGroup),
            "order_topweektournamentgroup");
  Connect();
  // Mine reuses the two items placed under it and hands its records to Line and Copy, while Theirs
  // starts empty and copies the template. Querying when shown is off, so requests come only from
  // the test.
  LoadSceneSource(R"yaml(
- name: Mine
  components:
    - InsigniasUI:
        reuseExistedItems: true
        queryForMeWhenShown: false
        itemsRoot: "@Mine"
        uiItems: ["@medal_topweeksolo", "@cup_topweekclan"]
        onInsigniaInfo: ["@Line.SetItems", "@Copy.ReuseItems"]
  children:
    - {name: medal_topweeksolo, use: metagame/insignias/insignia_item, id: medal_topweeksolo}
    - {name: cup_topweekclan, use: metagame/insignias/insignia_item, id: cup_topweekclan}
- name: Theirs
  components: [{InsigniasUI: {queryForMeWhenShown: false, itemsRoot: "@Theirs", itemTemplate: "@Template"}}]
- {name: Template, use: metagame/insignias/insignia_item, id: medal_everydayentry, active: false}
- name: Line
  components: [{InsigniasTreeLineUI: {itemsRoot: "@Line", itemTemplate: "@Template"}}]
- name: Copy
  components: [{InsigniaInfoFromArray: {uiItems: ["@CopyMedal"]}}]
  children: [{name: CopyMedal, use: metagame/insignias/insignia_item, id: medal_topweeksolo}]
)yaml");
  Step();
  const auto count = [](std::string_view item) {
    return ObjectNamed(item)->Find("Count")->GetComponent<Text>()->GetText();
  };
  const auto mine = ComponentOn<InsigniasUI>("Mine");
  const auto theirs = ComponentOn<InsigniasUI>("Theirs");

  servers.Reply("user.insignias", R"({"list": [{"insigniaName": "medal_topweeksolo", "count": 2},
      {"insigniaName": "order_topweekgroup", "count": 1}]})");
  mine->QueryForUser("u1");
  theirs->QueryForUser("u2");
  Settle();
  EXPECT_EQ(servers.Requests("user.insignias")[1]["userUUID"], "u2");
  EXPECT_EQ(count("medal_topweeksolo"), "2");
  // A placed item without a record shows 0. The order has a record but no placed item in Mine, so
  // only lists that make their items can show it.
  EXPECT_EQ(count("cup_topweekclan"), "0");
  ASSERT_EQ(theirs->uiItems.Count(), 2);
  // Made items keep the order of the records, so the order insignia is second.
  EXPECT_EQ(theirs->uiItems[1]->GetSource()->id, "order_topweekgroup");
  EXPECT_EQ(ObjectNamed("Line")->ChildCount(), 2);
  EXPECT_EQ(count("CopyMedal"), "2");

  // A refused query must clear what the earlier one left: placed items go back to 0 and made items
  // are removed.
  servers.Fail("user.insignias", 100);
  mine->QueryForUser("u1");
  theirs->QueryForUser("u2");
  Settle();
  EXPECT_EQ(count("medal_topweeksolo"), "0") << "a reply without data holds none";
  EXPECT_TRUE(theirs->uiItems.empty());
  // Line is counted only after one more step, so its old items need not be gone within the reply's
  // own frame.
  Step();
  EXPECT_EQ(ObjectNamed("Line")->ChildCount(), 0);
  EXPECT_EQ(count("CopyMedal"), "0");
}

}  // namespace
}  // namespace tarvil::metagame
