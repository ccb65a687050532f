/*
 * Plays whole battles against a test server, from the menu to the reward and back. The fixture
 * builds on the journey's controls and adds the kill, the choice of a target and the end of the
 * battle. The tests check both sides: the requests that the server received, and the stats and
 * screens that the game shows. Faults, restarts and skipped time are ordered from the server, so
 * that rare events happen at a known moment.
 */
#include <gmock/gmock.h>

#include "content/models/asset_bundle_cam_with_arms.h"
#include "core/game_state/game_info.h"
#include "engine/scene/world.h"
#include "journeys/battle_journey.h"
#include "network/client/network_controller.h"
#include "network/protocol/cheat_api.h"
#include "network/stats/typed_client_stats.h"
#include "support/log_capture.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil {
namespace {

using battle::CurrentGameStatus;

class Battle : public BattleJourney {
 protected:
  Battle() { StartServer({"--seed", "7"}); }

  // At least one shot must have been sent before this is called, as it takes the last entry of the
  // list.
  Json LastShot() { return Server().Requests("game.playerShot").back(); }

  void WaitForDeathOf(const String& id) {
    // The stats are looked up anew on each check, so the wait still works if a new game status
    // replaces the player's record.
    player->WaitUntil([&] { return StatsOf(id)->Get(TypedClientStats::isDied); }, "the enemy's death");
  }

  /// A body shot wounds, and a headshot finishes.
  void Kill(const Figure& enemy) {
    const String id = enemy->playerId;
    ShootAt(BodyOf(enemy));
    EXPECT_EQ(LastShot(), (Json{{"damagePlayerId", id}, {"isHeadshot", false}, {"isHit", true}}));
    // The body shot comes first because this needs an enemy who is wounded but was at full health.
    EXPECT_LT(StatsOf(id)->Get(TypedClientStats::currentHp), StatsOf(id)->Get(TypedClientStats::maxHp));
    ShootAt(HeadOf(enemy));
    EXPECT_EQ(LastShot(), (Json{{"damagePlayerId", id}, {"isHeadshot", true}, {"isHit", true}}));
    WaitForDeathOf(id);
  }

  /// One whose body is not behind cover.
  static Figure ExposedEnemy() {
    return Enemies().Find([](const Figure& enemy) { return IsInSight(BodyOf(enemy)); });
  }

  /// A point inside an enemy's body that the level's cover hides.
  static Handle<SceneObject> CoveredSpot() {
    const Vector3 eye = Sniper().ggTransform->GetPosition();
    for (const Figure& enemy : Enemies()) {
      const Solid body = BodyOf(enemy)->GetComponent<Collider>()->GetSolid();
      // Aims low in the body, where cover is likelier: 0.45 of the height below the centre, when
      // the lower edge is at 0.5.
      const Vector3 belly = BodyOf(enemy)->TransformPoint(body.center - kUp * body.size.y * 0.45f);
      const auto hit = Physics::Raycast(eye, Normalized(belly - eye));
      // Only a mesh collider in the way counts as cover. If the ray meets nothing or another kind
      // of collider, the next enemy is tried.
      if (!hit || !hit->collider.As<MeshCollider>()) continue;
      // The spot has no collider, so it cannot stop a shot itself, and AimAt() goes by its
      // position.
      const auto spot = SceneObject::Create("CoveredSpot");
      spot->SetPosition(belly);
      return spot;
    }
    throw std::runtime_error("No enemy is behind cover.");
  }

  void EndTheBattle() {
    constexpr double kLongerThanAnyBattle = 600;
    // Moves the server's time on, so that the battle ends without the test waiting for it.
    Server().Skip(kLongerThanAnyBattle);
  }
};

TEST_F(Battle, SoloFromTheFirstShotToTheReward) {
  SignUp();
  const int64_t toNextRank = GameInfo::Get().AccountInfo->stats->Get(TypedClientStats::remainToNextLevelRepPoints);
  // Leaves the player one point short of the next rank, so that this battle's reward brings the
  // promotion checked at the end.
  Network().Send(ClientApi::cheat::reppointsAdd, {.value = toNextRank - 1});
  // The new points reload the inventory behind a blocker, which would swallow a tap that it met half way.
  const auto pointsHaveCome = [] {
    return GameInfo::Get().AccountInfo->stats->Get(TypedClientStats::remainToNextLevelRepPoints) == 1;
  };
  player->WaitUntil(pointsHaveCome, "the points");
  const int32_t goldBefore = StatsTools::GetCurrentMoney();
  // This test goes through the menu's own buttons and not EnterBattle(), so it has to silence the
  // bots itself.
  Server().Control({{"holdFire", true}});
  // Without the delay the search could be over before the test has seen its screen.
  Server().AddFault({{"on", "battle.request"}, {"do", "delay"}, {"seconds", 1}});
  player->Tap("Play");
  player->Tap("StartBattle");
  player->Wait("Searching");
  Picture("searching");
  player->Wait("Fire");
  Picture("countdown");
  WaitForBattle();
  player->Key("Z");
  EXPECT_TRUE(drive::Driver::Sees("Reticle"));
  Kill(ExposedEnemy());

  ShootAt(CoveredSpot());
  // The cover takes the bullet, so the shot is reported as a miss with no player, but it is still
  // reported.
  EXPECT_EQ(LastShot(), Json::Parse(R"({"damagePlayerId": null, "isHeadshot": false, "isHit": false})"));

  // Three rounds are gone: one to the body, one to the head and one into the cover.
  EXPECT_EQ(Model().ammoCurrent.Get(), Model().ammoMax.Get() - 3);
  player->Key("R");
  player->WaitUntil([] { return Model().ammoCurrent.Get() == Model().ammoMax.Get(); }, "the reload");

  GetKilled();
  player->Tap("Respawn");
  player->WaitUntilGone("DeadScreen");
  EXPECT_EQ(Server().Requests("game.resurrection").size(), 1u);
  EXPECT_THAT(SentEvents(), testing::Contains("game_resurrect"));

  // Taken before the connection drops. A different player object afterwards shows that the game
  // has received a new status and is not showing the old one.
  const auto beforeTheDrop = CurrentGameStatus::Get()->GetMyPlayer();
  Server().Control({{"disconnect", "game"}});
  player->WaitUntil([&] { return CurrentGameStatus::Get()->GetMyPlayer() != beforeTheDrop; }, "a new status");
  player->WaitUntilGone("BadConnection");
  const Figure next = Enemies().First();
  const String nextId = next->playerId;
  // AimAt() and not ShootAt(), because this shot is fired with the key instead of the button.
  AimAt(HeadOf(next));
  player->Key("Space");
  WaitForDeathOf(nextId);

  EndTheBattle();
  EXPECT_EQ(TextOf("RankReward/NewRank/Name"), "Private First Class") << "the promotion names the rank reached";
  player->Tap("Claim");
  player->Wait("Continue");
  Picture("solo_results");
  EXPECT_EQ(Server().Requests("reward.accept").size(), 1u);
  EXPECT_GT(StatsTools::GetCurrentMoney(), goldBefore);
  player->Tap("Continue");
  WaitForMenu();
  EXPECT_FALSE(World::Current().FindScene("warehouse"));
}

TEST_F(Battle, InATeamAndOnceMoreUntilLeaving) {
  SignUp();
  EnterBattle("warehouse", BattleType::team);
  // Half of all players are enemies, and the player is among the other half: with ten connected
  // there would be five.
  EXPECT_EQ(Enemies().Count() * 2, CurrentGameStatus::Get()->connectedPlayers.Count());
  player->Tap("Zoom");
  Kill(ExposedEnemy());
  GetKilled();
  // Nobody taps "Respawn" here, so the dead screen has to go by itself.
  player->WaitUntilGone("DeadScreen");

  EndTheBattle();
  player->Wait("Continue");
  Picture("team_results");
  const String first = CurrentGameStatus::Get()->GetBattleUuid();
  // A handle turns false once its object is destroyed, which tells when the old scene has gone.
  // Without that wait, WaitForBattle() could be satisfied by the controls of the old battle.
  const Handle<battle::Player> former = &Sniper();
  player->Tap("Restart");
  player->WaitUntil([&] { return !former; }, "the old scene's unloading");
  WaitForBattle();
  EXPECT_NE(CurrentGameStatus::Get()->GetBattleUuid(), first);
  EXPECT_EQ(Model().battleType.Get(), BattleType::team);
  Kill(ExposedEnemy());

  player->Tap("Exit");
  Picture("exit");
  player->Tap("Leave");
  WaitForMenu();
  EXPECT_EQ(Server().Requests("game.leave").size(), 1u);
  EXPECT_THAT(SentEvents(), testing::IsSupersetOf({R"(game_restart {"battle_type":"team","location":"warehouse"})",
                                                   R"(game_leave {"battle_type":"team","location":"warehouse"})"}));
}

TEST_F(Battle, AServerThatRefusesOrGoesAwayNeverStrandsThePlayer) {
  SignUp();
  // The fault strikes once, so the first search fails and the second, after the message is
  // dismissed, gets through.
  Server().AddFault({{"on", "/game"}, {"do", "close"}, {"times", 1}});
  player->Tap("Play");
  player->Tap("StartBattle");
  player->Tap("SearchFailed/Frame/Body/Ok");
  player->Tap("StartBattle");
  WaitForBattle();

  // The new server knows nothing of the battle.
  Server().Restart();
  player->Wait("ConnectionLost");
  Picture("connection_lost");
  player->Tap("Leave");
  WaitForMenu();
  player->Tap("Play");
  player->Tap("StartBattle");
  WaitForBattle();
}

TEST_F(Battle, AnUnknownOrReplacedRifleLeavesNothingBehind) {
  SignUp();
  EnterBattle("warehouse", BattleType::solo);
  // Feeds the client a game status in which the player's own rifle is the named one, without the
  // server taking part. The doubled braces are how fmt writes a literal brace.
  const auto carry = [](std::string_view rifle) {
    Network().EmulateEvent("event.game.status", fmt::format(R"({{"players": [{{"id": "{}",
        "currentRifle": {{"rifle": {{"name": "{}"}}, "camo": {{"name": "original"}}}}}}]}})",
                                                            OwnUuid(), rifle));
  };
  const auto expectOnePairOfArms = [&] {
    const auto loading = Sniper().OnLoadSceneAsync();
    player->WaitUntil([&] { return loading->IsDone(); }, "the end of the rifle's load");
    // Leaves time for a load that was overtaken to bring in its arms, which the count below would
    // then find.
    player->Sleep(0.3);
    // Inactive objects are searched too, so a second pair that is merely hidden also fails the
    // test.
    const auto arms = World::Current().FindComponents<content::AssetBundleCamWithArms>(Search::IncludeInactive);
    ASSERT_EQ(arms.Count(), 1);
    EXPECT_EQ(arms.First()->GetAnimator(), Sniper().fireSystem->aim);
  };

  carry("no such rifle");
  expectOnePairOfArms();
  // The second rifle arrives without a wait for the first, so the load of "kestrel" is overtaken.
  // Just one pair of arms may remain, and the fire system must use its animator.
  carry("kestrel");
  carry("goliath");
  expectOnePairOfArms();
}

class BattleLocation : public Battle, public testing::WithParamInterface<const char*> {};

TEST_P(BattleLocation, EveryEnemyCanBeShotInTheHeadAndNothingGoesWrong) {
  const std::string location = GetParam();
  // Created before SignUp(), so that errors on the way into the battle count as well.
  const LogCapture log;
  SignUp();
  constexpr int64_t kEnoughForEveryLocation = 20'000;
  Network().Send(ClientApi::cheat::reppointsAdd, {.value = kEnoughForEveryLocation});
  EnterBattle(location, BattleType::solo);
  EXPECT_EQ(Enemies().Count(), CurrentGameStatus::Get()->connectedPlayers.Count() - 1);
  for (const Figure& enemy : Enemies()) {
    // Aims without firing, so that no enemy dies and the list stays good for the whole loop. The
    // fire system's lastTarget tells whom the crosshair is on.
    AimAt(HeadOf(enemy));
    EXPECT_EQ(Sniper().fireSystem->lastTarget, enemy) << "at point " << enemy->spawnPoint;
  }
  Picture(location + "_hip");
  player->Tap("Zoom");
  player->Sleep(0.5);
  Picture(location + "_scope");
  GetKilled();
  Picture(location + "_dead");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// The location becomes the test's name. GoogleTest accepts only letters, digits and underscores
// there, and the names must be unique, so entries in kLocations have to keep to that.
INSTANTIATE_TEST_SUITE_P(, BattleLocation, testing::ValuesIn(kLocations), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace tarvil
