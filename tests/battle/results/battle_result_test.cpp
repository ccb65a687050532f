/*
 * Opens the results screen on figures handed in beforehand and follows its animation through time.
 * Results and level info go in by static calls on BattleResultUI before Open loads the scene, and
 * the helpers then read the texts, the bar and the Continue button as the player would see them.
 */
#include <gmock/gmock.h>

#include "battle/results/battle_result_ui.h"
#include "battle/results/model/reward_service.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"

namespace tarvil::battle {
namespace {

class Results : public NetworkTest {
 protected:
  void Open() {
    Services::Create<RewardService>();
    LoadSceneSource(
        "- {name: Screen, use: widgets/screen, children: [{name: Results, use: battle/results/results, active: "
        "true}]}");
    Step();
  }

  // Labels such as Value recur from line to line, so the text is searched for only beneath the
  // named line.
  static String Figure(std::string_view line, std::string_view label = "Value") {
    return ObjectNamed(line)->FindInTree(label)->GetComponent<Text>()->GetText();
  }
  static std::string Level() { return fmt::format("{}/{}", Figure("Level", "Gained"), Figure("Level", "Needed")); }
  static bool CanContinue() { return ComponentOn<Button>("Continue")->IsInteractable(); }
  static bool Shows(std::string_view name) { return ObjectNamed(name)->IsActiveInHierarchy(); }
};

// The figures are sums: 2 + 1 kills, 100 + 20 gold, and 3 hits out of 3 + 1 shots, which makes
// 75%. The outcome is not summed; the last battle, a defeat, decides it.
TEST_F(Results, AddUpTheBattlesShowThemAtOnceAndHoldThePlayerForThreeSecondsAndOneForTheTask) {
  BattleResultUI::AddResult({.win = true, .gold = 100, .kills = 2, .shots = 3, .hits = 3});
  BattleResultUI::AddResult({.win = false, .gold = 20, .kills = 1, .shots = 1});
  Open();
  // The outcome shows as the screen opens, and the figures count up from there.
  EXPECT_TRUE(Shows("Defeat"));
  EXPECT_FALSE(Shows("Victory") || Shows("Over"));
  StepFor(0.5f);
  EXPECT_NE(Figure("KillCount"), "0");
  StepFor(3.4f);
  // After 3.9 s the button is still blocked, and at 4.1 s it is free, which brackets the four
  // seconds.
  EXPECT_FALSE(CanContinue());
  StepFor(0.2f);
  EXPECT_TRUE(CanContinue());

  EXPECT_EQ(Figure("KillCount"), "3");
  EXPECT_EQ(Figure("Accuracy"), "75%");
  EXPECT_EQ(Figure("GoldWon", "Amount"), "+120");
  // Showing the results uses them up.
  EXPECT_FALSE(BattleResultUI::HasResults());
}

TEST_F(Results, ANewRankFillsTheOldBarAndThenTheNewOne) {
  // The first initial level and the last actual level count, so the bar runs from 50/100 to
  // 300/400 and the 70 and 80 are passed over.
  BattleResultUI::SetInitialLevelInfo({50, 100, 1});
  BattleResultUI::SetInitialLevelInfo({70, 100, 1});
  BattleResultUI::SetActualLevelInfo({80, 100, 1});
  BattleResultUI::SetActualLevelInfo({300, 400, 2});
  BattleResultUI::AddResult({});
  Open();
  EXPECT_EQ(Level(), "50/100");

  StepFor(2.5f);
  EXPECT_NEAR(ComponentOn<Slider>("LevelBar")->GetNormalizedValue(), 0.75f, 0.03f);
  EXPECT_FALSE(Shows("Promotion"));
  StepFor(1.6f);
  // In the 1.6 s since the last check the bar covered the remaining 0.25 of the old rank and 0.55
  // of the new one, about half a bar a second, on its way to 300/400 = 0.75.
  EXPECT_NEAR(ComponentOn<Slider>("LevelBar")->GetNormalizedValue(), 0.55f, 0.03f);
  EXPECT_TRUE(Shows("Promotion"));
  EXPECT_FALSE(CanContinue());
  StepFor(1.6f);
  EXPECT_EQ(Level(), "300/400");
  // An empty result has no shots, and the accuracy must come out as 0% rather than as a division
  // by zero.
  EXPECT_EQ(Figure("Accuracy"), "0%");
  EXPECT_TRUE(CanContinue());
}

TEST_F(Results, ABarWithoutAScaleJumpsToItsTarget) {
  BattleResultUI::SetInitialLevelInfo({90, 100, 38});
  // With 0 points needed there is no ratio to fill towards, and the animation must still end and
  // free the button.
  BattleResultUI::SetActualLevelInfo({25, 0, 39});
  BattleResultUI::AddResult({});
  Open();
  StepFor(5.1f);
  EXPECT_EQ(Level(), "25/0");
  EXPECT_TRUE(CanContinue());
}

}  // namespace
}  // namespace tarvil::battle
