/*
 * Plays a battle against scripted servers and checks what pickups and booster buttons do with it.
 * A test stocks the account through Own, loads the field with Begin, then pushes bonus or stat
 * events and clicks the buttons. The outcome is read in three places: the bonus bodies on the
 * field, the mode of the button, and the number of game.useBonus requests that the server has
 * received. That number grows through the whole test, so later expectations include the earlier
 * uses.
 */
#include "battle/bonuses/bonus_manager.h"
#include "battle/bonuses/boosters.h"
#include "battle/combat/combat_scene_test.h"
#include "engine/ui/graphics/image.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::battle {
namespace {

using Mode = BattleBonusUi::Mode;

class Bonuses : public CombatSceneTest {
 protected:
  static void Own(const char* bonus, int32_t count) {
    const Ref<BonusInfo> owned = BonusInfo{.bonus = bonus, .remainCount = count};
    GameInfo::Get().AccountInfo->stats->UpdateState(TypedClientStats::bonuses, UserBonusesList{.list = {owned}});
  }
  // Settles after the click, so that mode and Uses() can be compared on the very next line.
  void Click(const Handle<BattleBonusUi>& button) {
    button->OnClick();
    Settle();
  }
  size_t Uses() { return servers.Requests("game.useBonus").size(); }
  void Drop(int id, const char* bonus) { Push("event.game.bonus.spawn", Json{{"id", id}, {"bonus", bonus}}, kGame); }
};

TEST_F(Bonuses, EachPickupHoldsOnePointUntilItIsShot) {
  Begin({Me()});
  Drop(1, "medKit");
  Drop(1, "hint");
  Drop(2, "visor");
  Drop(3, "mystery");
  EXPECT_EQ(CountOf<BonusBody>(), 1) << "a repeated id, a visor without a scan and an unknown name place nothing";
  Drop(4, "gold");
  // The medkit and the gold now hold Low and High, the field's two places, so this drop is the one
  // that finds no point and is logged.
  Drop(5, "hint");
  EXPECT_EQ(log.Count("Not available free spawn points for bonus"), 1);

  // A miss leaves the gold where it is, while a hit takes the medkit away. The hit is sent twice
  // to prove that a repeat doesn't free the same point again: with one point free, two more drops
  // must bring the count to 2 and not to 3.
  Game("bonus.shot", R"({"bonusID": 4, "isHit": false})");
  for (int repeats = 0; repeats < 2; ++repeats) Game("bonus.shot", R"({"bonusID": 1, "isHit": true})");
  StepFor(1);
  EXPECT_EQ(CountOf<BonusBody>(), 1);
  Drop(6, "hint");
  Drop(7, "hint");
  EXPECT_EQ(CountOf<BonusBody>(), 2);
}

TEST_F(Bonuses, AOneShotIsRenewedInAutoWhileAnyIsLeft) {
  Own("oneShot", 2);
  // An empty statsGame replaces the usual one, so the player starts without isReady and the first
  // click has to be ignored.
  Begin({Me(R"({"statsGame": []})")});
  const auto button = The<BattleBonusUiOneShot>();
  Click(button);
  EXPECT_EQ(button->mode.Get(), Mode::None) << "before the player is ready";

  SetStat("isReady", true);
  Click(button);
  // The first click spends one and the second only switches to auto, hence a single request after
  // both.
  Click(button);
  EXPECT_EQ(button->mode.Get(), Mode::Auto);
  EXPECT_EQ(Uses(), 1u);
  EXPECT_TRUE(log.Contains("game_booster_switchoneshot"));
  // The end of the running one-shot is what makes auto ask for the next.
  SetStat("oneShot", false);
  EXPECT_EQ(Uses(), 2u);

  SetStat("isDied", true);
  EXPECT_EQ(button->mode.Get(), Mode::None);
  SetStat("isDied", false);
  EXPECT_EQ(button->mode.Get(), Mode::Auto);
  EXPECT_EQ(Uses(), 3u);

  // Uses don't lower the account's count here; only Own does. That is why three requests could go
  // out on a stock of 2, and why the stock must be emptied before the effect ends, or auto would
  // send a fourth.
  Own("oneShot", 0);
  SetStat("oneShot", false);
  EXPECT_EQ(Uses(), 3u);
  EXPECT_EQ(button->mode.Get(), Mode::None);
  EXPECT_FALSE(button->available.Get());
}

TEST_F(Bonuses, AMedkitHealsOnAPressOrInAutoBelowHalf) {
  Own("medKit", 9);
  Begin({Me()});
  const auto button = The<BattleBonusUiMedKit>();
  SetStat("currentHp", 80);
  Click(button);
  Click(button);
  EXPECT_EQ(Uses(), 2u);
  // At 80 of 100 both clicks asked for a medkit. At full health the third asks for none and leaves
  // the button in auto.
  SetStat("currentHp", 100);
  Click(button);
  EXPECT_EQ(button->mode.Get(), Mode::Auto);

  // Exactly half of 100 is not yet below half, and another player's 10 doesn't count. The request
  // comes at 49.
  SetStat("currentHp", 50);
  SetStat("currentHp", 10, "someone");
  EXPECT_EQ(Uses(), 2u);
  SetStat("currentHp", 49);
  EXPECT_EQ(Uses(), 3u);
}

TEST_F(Bonuses, AMedkitsButtonGoesBackToRestOnceOneIsSpentUnlessInAuto) {
  Own("medKit", 9);
  Begin({Me()});
  const auto button = The<BattleBonusUiMedKit>();
  SetStat("currentHp", 80);
  Click(button);
  EXPECT_EQ(button->mode.Get(), Mode::Single);
  // Neither event may release the button: one has the right bonus but another player, the other
  // the right player but another bonus.
  Game("bonus.used", R"({"id": "someone", "usedBonus": "medKit"})");
  Game("bonus.used", R"({"id": "me", "usedBonus": "hint"})");
  EXPECT_EQ(button->mode.Get(), Mode::Single);
  Game("bonus.used", R"({"id": "me", "usedBonus": "medKit"})");
  EXPECT_EQ(button->mode.Get(), Mode::None);
  EXPECT_EQ(ComponentOn<Image>("MedKit")->GetBorderColor(), button->colors->inactiveColor) << "the ring is unlit";
  // A picked-up medkit heals at once too.
  Game("bonus.shot", R"({"playerID": "me", "bonus": "medKit", "isHit": true})");
  EXPECT_EQ(button->mode.Get(), Mode::None);

  // At full health two clicks lead from rest to auto without healing, and a spent medkit must not
  // end that mode.
  SetStat("currentHp", 100);
  Click(button);
  Click(button);
  ASSERT_EQ(button->mode.Get(), Mode::Auto);
  Game("bonus.used", R"({"id": "me", "usedBonus": "medKit"})");
  EXPECT_EQ(button->mode.Get(), Mode::Auto);
}

TEST_F(Bonuses, AHintMarksEnemiesWhoComeLaterButNoFriend) {
  Begin({Me(), Fighter("foe", "a"), Fighter("mate", "b", 0)});
  Game("bonus.shot", R"({"playerID": "me", "bonus": "hint"})");
  // Kept from before the death, because the one who returns gets another figure while this one is
  // still falling.
  const Figure fallen = FigureOf("foe");
  SetStat("isDied", true, "foe");
  Game("resurrection", R"({"playerId": "foe", "spawnPoint": "c"})");
  EXPECT_FALSE(fallen->imageFindEnemy->IsActiveSelf());
  EXPECT_TRUE(FigureOf("foe")->imageFindEnemy->IsActiveSelf());
  EXPECT_FALSE(FigureOf("mate")->imageFindEnemy->IsActiveSelf());
}

}  // namespace
}  // namespace tarvil::battle
