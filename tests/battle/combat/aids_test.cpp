/*
 * Checks the aids that a player's status brings into battle: the thermal scan, the aim assist with
 * automatic fire, target pointers and sector lines, and also a camera whose resolution follows its
 * render time. The battle tests begin from JSON player entries, let time pass in steps, and then
 * read the controllers and scene objects. The resolution test loads a small scene of its own
 * instead. Figures are reused through a pool, so some tests keep hold of a figure after its player
 * has left, to see what still clings to it.
 */
#include "battle/aids/battle_smart_controller.h"
#include "battle/aids/warm_mode.h"
#include "battle/aids/warm_mode_controller.h"
#include "battle/bonuses/boosters.h"
#include "battle/combat/combat_scene_test.h"
#include "battle/presentation/dynamic_camera_resolution.h"
#include "engine/render/renderer.h"
#include "engine/ui/input/input_system.h"

namespace tarvil::battle {
namespace {

class Aids : public CombatSceneTest {
 protected:
  // The material is null while a figure is not revealed, so tests use the result as a yes or no.
  static Ref<Material> LookOf(const Figure& figure) {
    return figure->sceneObject->GetComponentInChildren<MeshRenderer>()->material;
  }
  // Finds the pointer by the head it targets. The id must belong to a figure that has a pointer.
  static Vector2 PointerAt(const char* id) {
    const auto pointers = World::Current().FindComponents<TargetDirectionUI>();
    const auto pointer = pointers.Find([&](const auto& each) { return each->target == FigureOf(id)->hitBoxHead; });
    return RectTransform::Of(pointer->sceneObject)->GetAnchoredPosition();
  }
  // Key down and key up both come before the one step, so the scene gets a whole press within a
  // single frame.
  void Press(const char* key) {
    InputSystem::Get().KeyDown(key);
    InputSystem::Get().KeyUp(key);
    Step();
  }
  // Asks for the controller's state and the visible effect together, so a scan that is on but not
  // shown counts as none.
  static bool Scans() { return The<WarmModeController>()->scanActive.Get() && Shows("ThermalLook"); }
};

TEST_F(Aids, TheBatteryIsTakenOnceAndDrainsOnlyInUse) {
  const Json me = Me(R"({"state": {"battery": 5}})");
  Begin({me});
  const auto scan = The<WarmModeController>();
  scan->Switch();
  StepFor(3);
  SetStat("isDied", true);
  SendPlayers({me});
  StepFor(3);
  // 5 - 3 = 2: the second status, which says 5 again, does not refill the battery, and the three
  // seconds after the death do not drain it.
  EXPECT_NEAR(scan->batteryValue.Get(), 2, 0.1f);

  scan->Switch();
  // Just longer than the 2 seconds of charge that are left.
  StepFor(2.1f);
  EXPECT_FALSE(scan->scanActive.Get());
  scan->Switch();
  EXPECT_FALSE(scan->scanActive.Get());
  // An empty battery stops the scan from starting, but the scan still counts as available.
  EXPECT_TRUE(scan->scanAvailable.Get());
}

TEST_F(Aids, TheScanKeyScansAsItsButtonDoesWhileTheBatteryHolds) {
  Begin({Me(R"({"state": {"battery": 0}})"), Fighter("foe", "a")});
  const auto scan = The<WarmModeController>();
  Press("T");
  EXPECT_FALSE(Scans()) << "without a battery";

  // A visor's charge brings the button, and the key with it.
  scan->batteryValue.Set(3);
  Step();
  Press("T");
  EXPECT_TRUE(Scans());
  StepFor(1.5f);
  EXPECT_TRUE(LookOf(FigureOf("foe")));
  EXPECT_NEAR(scan->batteryValue.Get(), 1.5f, 0.1f);
  Press("T");
  EXPECT_FALSE(Scans());
  EXPECT_FALSE(LookOf(FigureOf("foe")));

  Press("T");
  // About 1.5 seconds of charge remain from the first scan, so 2 seconds run it out.
  StepFor(2);
  EXPECT_FALSE(Scans()) << "the battery ran down";
  Press("T");
  EXPECT_FALSE(Scans()) << "the button is out of charge";
  // The charge stops at exactly 0 and does not go below it.
  EXPECT_EQ(scan->batteryValue.Get(), 0);
}

TEST_F(Aids, TheScanKeyDoesNothingWhereTheKitHidesTheButton) {
  Begin({Me(R"({"state": {"battery": 5}, "rifleSmart": {"smartList": [{"name": "custom_ui"}]}})")});
  // The battery would allow a scan, so the hidden button is what stops the key.
  ASSERT_TRUE(The<WarmModeController>()->scanCanActivate.Get());
  Press("T");
  EXPECT_FALSE(Scans());
}

TEST_F(Aids, TheScanRevealsEachEnemyAfterItsOwnDelay) {
  Begin({Me(R"({"state": {"battery": 60, "scan": 400, "search": 1000, "antibot": true}})"),
         Fighter("bot", "a", 1, R"({"state": {"camo": 9000}, "statsGame": [{"stat": "isBot", "value": true}]})"),
         Fighter("hidden", "b", 1, R"({"state": {"camo": 1500}})"), Fighter("mate", "c", 0),
         Fighter("bare", "c", 1, R"({"state": null})")});
  const auto view = The<WarmMode>();
  // The bot has the highest camo but the shortest delay, as the own status carries `antibot`. A
  // camo of 1500 costs the hidden fighter 0.5 seconds more than the fighter without a state has to
  // wait.
  EXPECT_FLOAT_EQ(view->GetRevealDelay("bot"), 1.04f);
  EXPECT_FLOAT_EQ(view->GetRevealDelay("hidden"), 1.94f);
  EXPECT_FLOAT_EQ(view->GetRevealDelay("bare"), 1.44f);
  // A player without a state is logged and still gets a delay.
  EXPECT_TRUE(log.Contains("playerState is null. me ? False, player ? True"));

  const auto scan = The<WarmModeController>();
  scan->Switch();
  StepFor(0.9f);
  // Off and on again without a step between. The two stretches of 0.9 add up to 1.8, past the
  // bot's 1.04, so the bot would glow by now if its delay had merely carried on.
  scan->Switch();
  scan->Switch();
  StepFor(0.9f);
  EXPECT_FALSE(LookOf(FigureOf("bot"))) << "the delay starts over";
  // Now 1.2 seconds into the second scan: past the bot's 1.04, short of the hidden fighter's 1.94.
  // One more second passes that too.
  StepFor(0.3f);
  EXPECT_TRUE(LookOf(FigureOf("bot")));
  EXPECT_FALSE(LookOf(FigureOf("hidden")));
  StepFor(1);
  ASSERT_TRUE(LookOf(FigureOf("hidden")));
  EXPECT_NE(LookOf(FigureOf("hidden")), LookOf(FigureOf("bot")));
  EXPECT_FALSE(LookOf(FigureOf("mate")));

  // Taken before the disconnect, because the id no longer leads to the figure afterwards.
  const Figure leaver = FigureOf("bot");
  Game("playerDisconnected", R"({"id": "bot"})");
  EXPECT_FALSE(LookOf(leaver)) << "it must not come out of the pool glowing";
}

TEST_F(Aids, TheKitSetsOnlyTheAidsThatItCarries) {
  // The names come in mixed case and must still be recognised. `custom_ui` is listed without any
  // settings in `setup`.
  Begin({Me(R"({"armorSmart": {"smartList": [{"name": "zoom"}, {"name": "AUTO_WARM_MODE"}, {"name": "auto_use_bonus"}],
                                "setup": {"zoom": 0, "autoWarmMode": true, "autoUseMedkit": true}},
               "rifleSmart": {"smartList": [{"name": "custom_ui"}]}})")});
  // Reads each object's own active flag, so a hidden parent cannot pass for a hidden control. The
  // list must stay as long as the seven flags it is compared with.
  const auto controls = [] {
    return std::vector<bool>{ObjectNamed("ScanHolder")->IsActiveSelf(),
                             ObjectNamed("Boosters")->Find("Hint")->IsActiveSelf(),
                             ObjectNamed("Boosters")->Find("OneShot")->IsActiveSelf(),
                             ObjectNamed("Boosters")->Find("MedKit")->IsActiveSelf(),
                             ObjectNamed("Readouts")->Find("Health")->IsActiveSelf(),
                             ObjectNamed("Controls")->Find("Exit")->IsActiveSelf(),
                             ObjectNamed("Controls")->Find("Fire")->IsActiveSelf()};
  };
  EXPECT_TRUE(sniper->mouseLook->startZoomFixed);
  // A `zoom` setting of 0 comes out as a start zoom of 1.
  EXPECT_EQ(sniper->mouseLook->startZoom, 1);
  EXPECT_TRUE(The<WarmModeController>()->autoEnable.Get());
  EXPECT_TRUE(The<BattleBonusUiMedKit>()->autoEnable.Get());
  EXPECT_FALSE(The<BattleBonusUiHint>()->autoEnable.Get());
  EXPECT_EQ(controls(), std::vector<bool>(7, false)) << "a custom layout without its settings shows none of them";

  // This later status has no kit and a start zoom of 5; neither may undo what the kit set at the
  // beginning.
  SendPlayers({Me(R"({"state": {"startZoom": 5, "zoom": 6}})")});
  EXPECT_EQ(sniper->mouseLook->startZoom, 1) << "the kit's start zoom stays for the battle";
  EXPECT_TRUE(The<WarmModeController>()->autoEnable.Get());
  EXPECT_EQ(controls(), std::vector<bool>(7, false));
}

TEST_F(Aids, TheAimAssistLetsGoOfOneWhoLeftAndYieldsToAFinger) {
  // The list also holds a name that matches no aid, which must not disturb the others.
  Begin(
      {Me(R"({"rifleSmart": {"smartList": [{"name": "Auto_Aiming"}, {"name": "odd"}], "setup": {"autoAiming": true}}})"),
       Fighter("far", "b"), Fighter("near", "a"), Fighter("mate", "c", 0)});
  const auto aimedAt = [&] { return sniper->fireSystem->lastTarget.As<AnotherPlayerChar>(); };
  StepFor(3);
  EXPECT_EQ(aimedAt(), FigureOf("near"));
  EXPECT_TRUE(Shows("Plate"));

  // Under manual control the assist must not move on to the far enemy, although that one is still
  // there after the near one leaves.
  sniper->mouseLook->SetManualControl(true);
  Game("playerDisconnected", R"({"id": "near"})");
  StepFor(3);
  EXPECT_FALSE(aimedAt());
  EXPECT_FALSE(Shows("Plate"));

  sniper->mouseLook->SetManualControl(false);
  Game("resurrection", R"({"playerId": "near", "spawnPoint": "a"})");
  // Either enemy may have been chosen by now, so the test removes whichever the assist holds and
  // expects another target.
  const Figure leaver = The<AimBot>()->currentTarget;
  ASSERT_TRUE(leaver);
  Push("event.game.playerDisconnected", Json{{"id", leaver->playerId}}, kGame);
  StepFor(6);
  ASSERT_TRUE(aimedAt());
  EXPECT_NE(aimedAt(), leaver);
}

TEST_F(Aids, TheAimAssistLetsGoOfAFigureThatAFriendTookOver) {
  Begin({Me(R"({"rifleSmart": {"smartList": [{"name": "auto_aiming"}], "setup": {"autoAiming": true}}})"),
         Fighter("foe", "a")});
  StepFor(1);
  const Figure figure = The<AimBot>()->currentTarget;
  ASSERT_TRUE(figure);

  // No step lies between the two events, so the assist gets no frame in which its target is simply
  // gone. The friend receives the same figure from the pool, and a check for a missing object
  // would not notice the change.
  Network().EmulateEvent("event.game.playerDisconnected", R"({"id": "foe"})");
  Network().EmulateEvent("event.game.playerConnected", R"({"id": "mate", "spawnPoint": "b", "team": 0})");
  StepFor(1);
  ASSERT_EQ(FigureOf("mate"), figure);
  EXPECT_FALSE(The<AimBot>()->currentTarget);
}

TEST_F(Aids, AutomaticFireWaitsForTheScopeAndKeepsItsPace) {
  Begin({Me(R"({"rifleSmart": {"smartList": [{"name": "auto_aiming"}, {"name": "auto_shoot"}],
                               "setup": {"autoAiming": true, "autoShoot": true}}})"),
         Fighter("foe", "a")});
  // Without recoil the aim stays on the target, so only the scope and the firing pace decide when
  // a shot falls.
  sniper->fireSystem->recoilForce = 0;
  // Counts down from the 9 cartridges at the start; the first expectation of 0 shots confirms that
  // number.
  const auto shots = [&] { return 9 - model->ammoCurrent.Get(); };
  StepFor(3);
  EXPECT_EQ(shots(), 0);
  sniper->mouseLook->SwitchZoom();
  StepFor(0.3f);
  EXPECT_EQ(shots(), 0);
  // The first shot falls between 0.3 and 0.4 seconds after the scope is raised, and the next is
  // not yet due 0.8 seconds later.
  StepFor(0.1f);
  EXPECT_EQ(shots(), 1);
  StepFor(0.8f);
  EXPECT_EQ(shots(), 1);
}

TEST_F(Aids, PointersAndSectorLinesShowWhereThingsAre) {
  Begin({Me(R"({"rifleSmart": {"smartList": [{"name": "target_pointer"}, {"name": "show_zones"}],
                               "setup": {"targetPointer": true, "showZones": true}}})"),
         Fighter("right", "a"), Fighter("left", "b"), Fighter("behind", "c"), Fighter("mate", "c", 0)});
  // One for each of the three enemies and none for the mate.
  EXPECT_EQ(CountOf<TargetDirectionUI>(), 3);
  const Vector3 head = Camera::Main()->WorldToScreenPoint(FigureOf("right")->hitBoxHead->GetPosition());
  // Screen coordinates count from the edge and the pointer's from the middle, hence the 640. The
  // other two pointers rest at 230 to either side.
  EXPECT_NEAR(PointerAt("right").x, head.x - 640, 1);
  EXPECT_NEAR(PointerAt("left").x, -230, 5);
  EXPECT_NEAR(PointerAt("behind").x, 230, 5);
  SetStat("isDied", true, "left");
  EXPECT_EQ(CountOf<TargetDirectionUI>(), 2);

  const auto lines = ObjectNamed("Sectors")->Children();
  EXPECT_THAT(lines.Select([](const auto& line) { return line->name.str(); }),
              testing::ElementsAre("SideLine", "SectorLine", "SectorLine", "SectorLine", "SideLine"));
  EXPECT_NEAR(RectTransform::Of(lines[2])->GetAnchoredPosition().x, 0, 1);
  EXPECT_NEAR(RectTransform::Of(lines[3])->GetAnchoredPosition().x, 604, 3);
}

TEST_F(Aids, TheResolutionDropsAtOnceAndRecoversSlowly) {
  LoadSceneSource(R"(
- {name: Eye, components: [Camera, DynamicCameraResolution: {affectedCameraList: ["@"], measureCameraList: ["@"]}]}
)");
  const auto camera = ComponentOn<Camera>("Eye");
  const auto resolution = The<DynamicCameraResolution>();
  // Pretends that rendering took the given multiple of the allowed time, then fires beforeRender
  // and reads the scale. Each call starts from the scale that the one before it left, so the order
  // of the checks matters.
  const auto scaleAfter = [&](float budgets, float seconds) {
    The<CameraRenderTimeMeasure>()->m_Elapsed =
        CameraRenderTimeMeasure::Seconds(budgets * resolution->GetMaxRenderTime());
    StepFor(seconds);
    camera->beforeRender.Invoke();
    return camera->renderScale;
  };
  Step();
  EXPECT_EQ(scaleAfter(1, 1), 1);
  // Twice the budget halves the scale within one frame. Being exactly on budget then holds it, and
  // half the budget raises it by 0.25 in half a second.
  EXPECT_EQ(scaleAfter(2, kFrame), 0.5f);
  EXPECT_EQ(scaleAfter(1, 1), 0.5f);
  EXPECT_NEAR(scaleAfter(0.5f, 0.5f), 0.75f, 0.01f);

  // Switching the component off must give the camera its full resolution back and take away the
  // timer it had added.
  resolution->SetEnabled(false);
  EXPECT_EQ(camera->renderScale, 1);
  EXPECT_FALSE(The<CameraRenderTimeMeasure>());
}

}  // namespace
}  // namespace tarvil::battle
