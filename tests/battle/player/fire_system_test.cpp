/*
 * Plays a battle step by step and checks what each shot does: the report sent to the server, the
 * pace of fire and reloading, the recoil and the mark on a wall. The fixture enters a scene with
 * one other player, a crate, a wall and a bare point in the sky, and keeps the sniper's fire
 * system at hand. Tests fire, let time pass, and then read the recorded requests, the battle model
 * or the scene objects.
 */
#include "battle/battle_scene_test.h"
#include "battle/others/another_player_char.h"

namespace tarvil::battle {
namespace {

/// No rifle model is loaded in these tests, which must not keep the player from shooting.
class Firing : public BattleSceneTest {
 protected:
  Firing() {
    Enter(kRifleman, R"(
- name: Victim
  components: [Animator, AnotherPlayerChar: {imageFindEnemy: "@Marker"}]
  children:
    - {name: Marker}
    - {name: Skull, position: [30, 3, 0], components: [SphereCollider, PlayerBodyTypeComponent: {bodyType: head}]}
    - {name: Trunk, position: [30, 0, 0], components: [BoxCollider, PlayerBodyTypeComponent]}
    - {name: Rucksack, position: [30, -3, 0], components: [BoxCollider]}
- {name: Crate, position: [30, 0, 5], components: [BoxCollider, BonusBody]}
- {name: Wall, position: [30, 0, -5], components: [BoxCollider]}
- {name: Sky, position: [30, 9, 0]}
)");
    // The reports name the player who was hit by this id, so it is set before a test fires.
    ComponentOn<AnotherPlayerChar>("Victim")->playerId = "v";
    rifle = sniper->fireSystem;
  }

  void ShootAt(std::string_view name) {
    SendStatus();
    // The object's position serves as the look direction itself, which suits an eye at the origin.
    sniper->mouseLook->SetRotation(ToEuler(LookRotation(ObjectNamed(name)->GetPosition())));
    Step();
    rifle->BangTurne();
    // Outlasts the interval between shots, which by the test below is over 0.4 s and at most 0.55
    // s, so the next call can fire at once.
    StepFor(0.6f);
  }

  Handle<FireSystem> rifle;
};

TEST_F(Firing, ReportsWhatIsUnderTheCrosshair) {
  // A collider without PlayerBodyTypeComponent, like the rucksack, still names its player but is
  // no hit. The headshot switch raises a trunk hit and leaves a miss alone, and a dead victim is
  // named without being hit.
  const struct {
    const char* target;
    bool isDead;
    bool alwaysHeadshot;
    const char* report;
  } cases[] = {
      {"Skull", false, false, R"({"damagePlayerId": "v", "isHeadshot": true, "isHit": true})"},
      {"Trunk", false, false, R"({"damagePlayerId": "v", "isHeadshot": false, "isHit": true})"},
      {"Trunk", false, true, R"({"damagePlayerId": "v", "isHeadshot": true, "isHit": true})"},
      {"Rucksack", false, false, R"({"damagePlayerId": "v", "isHeadshot": false, "isHit": false})"},
      {"Wall", false, true, R"({"damagePlayerId": null, "isHeadshot": false, "isHit": false})"},
      {"Sky", false, false, R"({"damagePlayerId": null, "isHeadshot": false, "isHit": false})"},
      {"Skull", true, false, R"({"damagePlayerId": "v", "isHeadshot": false, "isHit": false})"},
  };
  // Misses are reported too, so each case adds exactly one request and the counter doubles as its
  // index.
  size_t shots = 0;
  for (const auto& [target, isDead, alwaysHeadshot, report] : cases) {
    SCOPED_TRACE(target);
    ComponentOn<AnotherPlayerChar>("Victim")->isDead.Set(isDead);
    rifle->alwaysHeadshot = alwaysHeadshot;
    ShootAt(target);
    EXPECT_EQ(servers.Requests("game.playerShot").at(shots++), Json::Parse(report));
  }

  ShootAt("Crate");
  EXPECT_EQ(servers.Requests("game.shootBonus").at(0), Json::Parse(R"({"bonusId": 0, "isHit": true})"));
  EXPECT_EQ(servers.Requests("game.playerShot").size(), shots);
}

// Two cartridges: the first goes at 0 s, the call at 0.4 s is refused and leaves one, and the call
// at 0.55 s spends the last.
TEST_F(Firing, KeepsTheIntervalAndReloadsAfterTheLastCartridge) {
  sniper->mouseLook->SwitchZoom();
  rifle->BangTurne();
  StepFor(0.4f);
  rifle->BangTurne();
  EXPECT_EQ(model->ammoCurrent.Get(), 1);
  StepFor(0.15f);
  rifle->BangTurne();
  EXPECT_EQ(model->ammoCurrent.Get(), 0);

  // Nobody asks for this reload: the empty magazine starts it, and the scope closes meanwhile and
  // reopens by itself.
  StepFor(0.55f);
  EXPECT_TRUE(model->weaponReloading.Get());
  EXPECT_FALSE(sniper->IsInZoom());
  StepFor(2.15f);
  EXPECT_EQ(model->ammoCurrent.Get(), 2);
  EXPECT_TRUE(sniper->IsInZoom());
  EXPECT_TRUE(model->canShoot.Get());
}

TEST_F(Firing, ASecondReloadRequestGivesNoSecondMagazine) {
  rifle->Reload();
  StepFor(1);
  rifle->Reload();
  StepFor(1.2f);
  rifle->BangTurne();
  // Had the request made at 1 s counted, its magazine would have arrived during this wait and put
  // the count back to 2.
  StepFor(2);
  EXPECT_EQ(model->ammoCurrent.Get(), 1);
}

TEST_F(Firing, TheRecoilLiftsTheAimAndBringsItBack) {
  // The height of the forward vector is the sine of the pitch, so 0.04 is a lift of about 2.3
  // degrees.
  const auto lift = [&] { return rifle->raycastObject->Forward().y; };
  rifle->BangTurne();
  Step(3);
  EXPECT_GT(lift(), 0.04f);
  StepFor(0.45f);
  EXPECT_NEAR(lift(), 0, 1e-5);
}

TEST_F(Firing, AShotIntoAWallLeavesItsHoleAndSwitchesItsSprayOffOnceTheDustHasSettled) {
  ShootAt("Wall");
  const auto spray = ObjectNamed("Spray");
  EXPECT_TRUE(spray->IsActiveSelf());
  StepFor(1);
  EXPECT_FALSE(spray->IsActiveSelf());
  EXPECT_TRUE(ObjectNamed("Mark")->IsActiveSelf());
}

}  // namespace
}  // namespace tarvil::battle
