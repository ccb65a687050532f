/*
 * Plays a solo and a team battle to their results and follows what the screen tells the player:
 * the kill line, the headshot bonus, the score table, the outcome and the reward. Each test kills
 * one enemy and then skips the server's clock forward, so no battle is waited out.
 */
#include "engine/assets/terms.h"
#include "journeys/battle_journey.h"
#include "network/protocol/cheat_api.h"

namespace tarvil {
namespace {

class HudJourney : public BattleJourney {
 protected:
  // Aims at the head because both tests go on to wait for the headshot bonus. It returns once the
  // feed shows the kill.
  void KillOne() {
    ShootAt(HeadOf(Enemies().First()));
    player->Wait("Feed/KillLine");
  }
  void RunOutTheClock() { Server().Skip(600); }
};

TEST_F(HudJourney, AKillIsAnnouncedAndEarnsARankWithItsReward) {
  SignUp();
  // One point short of the second rank.
  Network().Send(ClientApi::cheat::reppointsSet, {.value = 119});
  EnterBattle("warehouse", BattleType::solo);
  KillOne();
  player->WaitForText("Headshot +");
  Picture("hud_solo");
  player->Tap("Scores");
  player->Wait("Everybody");
  player->Sleep(0.3);
  Picture("hud_solo_table");

  RunOutTheClock();
  player->Wait("Victory");
  player->Wait("Promotion");
  player->Sleep(1);
  Picture("hud_solo_results");
  player->Wait("Claim");
  player->Sleep(0.6);
  Picture("hud_reward");
  player->Tap("Claim");
  // The tap only sets the acceptance going, so the server's record is polled until exactly one
  // request is in it.
  player->WaitUntil([&] { return Server().Requests("reward.accept").size() == 1; }, "the reward's acceptance");
  player->Tap("Continue");
  player->WaitUntilGone("Results");
}

TEST_F(HudJourney, AMenuRewardAndATeamBattleInRussian) {
  SignUp("Hawk", {.width = 1024, .height = 768});
  Terms::SetLanguage("Russian");
  Server().Control(Json::Parse(R"({"push": {"to": "lobby", "name": "event.rewards_update", "data": {"add": [
      {"id": 7, "source": "top_week_solo_kills", "meta": {"position": 2}, "reward": {"type": "gold", "amount": 1500}}]}}})"));
  player->WaitForText("2-е место");
  player->Sleep(0.6);
  Picture("hud_menu_reward");
  player->Tap("Claim");

  EnterBattle("warehouse", BattleType::team);
  KillOne();
  player->WaitForText("В голову +");
  player->Wait("Ahead");
  Picture("hud_team");
  player->Key("Tab");
  player->Wait("Leader/Frame");
  player->Sleep(0.3);
  Picture("hud_team_table");

  RunOutTheClock();
  player->Wait("Continue");
  EXPECT_TRUE(player->Sees("Victory"));
  Picture("hud_team_results");
}

}  // namespace
}  // namespace tarvil
