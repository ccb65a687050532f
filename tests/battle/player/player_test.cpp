/*
 * Drives the player's view and life in a battle: turning, the scope, touch control, death and
 * respawn, the hit mark and the end of a game. Drags, pointer events, stat changes and server
 * pushes go in, and the checks read the look component, the battle model and the screens shown.
 * Settings, screen size and battle info that should shape the scene are put in place before Enter
 * builds it.
 */
#include "battle/battle_scene_test.h"
#include "core/settings/saved_settings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/input_system.h"

namespace tarvil::battle {
namespace {

using Sniper = BattleSceneTest;

TEST_F(Sniper, FacesTheCentreAndTurnsWithinTheLevelsLimits) {
  Enter();
  MouseLook& look = *sniper->mouseLook;
  EXPECT_NEAR(look.cam->Forward().x, 1, 1e-4);

  // The drag overshoots both limits, so the view stops at them: 45 degrees past the starting yaw
  // of 90, and a pitch of -20, which Euler angles give as 340.
  look.Drag({10'000, 10'000});
  StepFor(1);
  EXPECT_NEAR(look.cam->GetEulerAngles().y, 90 + 45, 0.01);
  EXPECT_NEAR(look.cam->GetEulerAngles().x, 360 - 20, 0.01);
}

TEST_F(Sniper, TheScopeNarrowsTheViewAndSlowsTheAim) {
  SavedSettings::Instance()->sensitivityZoom2 = 2;
  Enter();
  MouseLook& look = *sniper->mouseLook;
  look.SwitchZoom();
  StepFor(1);
  // The scope opens at a zoom of 6, which divides the plain field of 38 degrees.
  EXPECT_NEAR(look.scopeCamera->fieldOfView, 38.0 / 6, 0.01);

  // A notch of the wheel is an eighth of the slider.
  InputSystem::Get().Wheel({400, 300}, {0, -3.2f});
  // The wheel moved the slider by 3.2 / 8 = 0.4, taking the zoom from 6 to 4. Closing restores the
  // full field at once, while opening needs time, and the chosen zoom survives the closing.
  look.SwitchZoom();
  EXPECT_EQ(look.scopeCamera->fieldOfView, 38);
  look.SwitchZoom();
  StepFor(1);
  EXPECT_NEAR(model->scope.currentZoom.Get(), 4, 0.001);
  look.Drag({100, 0});
  // In the scope, 100 units of drag turn the view by only 1.5 degrees from its starting yaw of 90.
  EXPECT_NEAR(look.targetRot.y, 91.5, 0.001);
}

TEST_F(Sniper, AScreenWiderThanTwoToOneLeavesItsEndsOutOfEveryViewAndTheArmsKeepTheEyesField) {
  Screen::SetSize(2340, 1080);
  Enter();
  for (const char* eye : {"Eye", "ThermalCamera", "ArmsCamera"}) {
    SCOPED_TRACE(eye);
    // Each end loses 2.5% of the width, here 58.5 of 2340 pixels, which leaves 95% in the middle.
    EXPECT_EQ(ComponentOn<Camera>(eye)->viewport, (Rect{{0.025f, 0}, {0.95f, 1}}));
  }
  // The arms camera has no field of view of its own.
  EXPECT_EQ(ComponentOn<Camera>("ArmsCamera")->fieldOfView, ComponentOn<Camera>("Eye")->fieldOfView);
  // The screen size is shared state, so it is put back for the tests that follow.
  Screen::SetSize(1280, 720);
}

TEST_F(Sniper, ControlIsManualUntilTheLastFingerLifts) {
  Enter();
  InputSystem& input = InputSystem::Get();
  input.PointerDown(1, {400, 300});
  input.PointerDown(2, {500, 300});
  // The second finger is still down, so lifting the first must not end manual control.
  input.PointerUp(1, {400, 300});
  EXPECT_TRUE(sniper->mouseLook->manualControl);
  input.PointerUp(2, {500, 300});
  EXPECT_FALSE(sniper->mouseLook->manualControl);
}

TEST_F(Sniper, DeathClosesTheScopeAndFreezesTheViewUntilTheRespawn) {
  Enter();
  sniper->mouseLook->SwitchZoom();
  SetStat("isDied", true);
  // Dragged after the death, so the target yaw has to stay at 90.
  sniper->mouseLook->Drag({100, 0});
  EXPECT_FALSE(sniper->IsInZoom());
  EXPECT_FALSE(model->canShoot.Get());
  EXPECT_NEAR(sniper->mouseLook->targetRot.y, 90, 0.001);
  // The screen comes with a delay: it is absent right after the death and present a second later.
  EXPECT_FALSE(Shows("DeadScreen"));
  StepFor(1);
  EXPECT_TRUE(Shows("DeadScreen"));

  SetStat("isDied", false);
  EXPECT_FALSE(Shows("DeadScreen"));
  EXPECT_TRUE(model->canShoot.Get());
}

TEST_F(Sniper, AQuickRespawnLeavesNoDeadScreen) {
  Enter();
  SetStat("isDied", true);
  SetStat("isDied", false);
  // Waits well past that delay, so a screen still pending from the death would have appeared by
  // now.
  StepFor(2);
  EXPECT_FALSE(Shows("DeadScreen"));
  EXPECT_EQ(sniper->hitmark->GetAlpha(), 0);
}

TEST_F(Sniper, TheRespawnButtonWaitsForTheAnswerToItsLastPress) {
  Enter();
  SetStat("isDied", true);
  StepFor(1);
  const auto respawn = ComponentOn<Button>("Respawn");
  EXPECT_TRUE(respawn->AcceptsInput());

  // Holding the answer back keeps the request open long enough to see the button refuse input.
  servers.Hold("game.resurrection");
  sniper->RespawnPlayer();
  Step();
  EXPECT_FALSE(respawn->AcceptsInput());
  servers.Reply("game.resurrection");
  Settle();
  EXPECT_TRUE(respawn->AcceptsInput());
  EXPECT_EQ(servers.Requests("game.resurrection").size(), 1u);
}

TEST_F(Sniper, OnlyAShotAtThePlayerShowsTheHitMark) {
  Enter();
  Push("event.game.playerShot", R"({"attackPlayerId": "unknown", "damagePlayerId": "another"})", kGame);
  EXPECT_EQ(sniper->hitmark->GetAlpha(), 0);
  Push("event.game.playerShot", R"({"attackPlayerId": "unknown", "damagePlayerId": "me"})", kGame);
  // The mark starts close to full strength and has to be gone 0.6 s later.
  EXPECT_GT(sniper->hitmark->GetAlpha(), 0.8f);
  StepFor(0.6f);
  EXPECT_EQ(sniper->hitmark->GetAlpha(), 0);
}

TEST_F(Sniper, ARestartIsOfferedExceptAfterATournament) {
  Enter();
  Push("event.game.endGame", "{}", kGame);
  EXPECT_TRUE(Shows("Restart"));
  // The battle type is changed in the running scene, so the second end must read it afresh and
  // hide the button the first one showed.
  CurrentGameStatus::Get()->battleInfo->battleType = BattleType::tournament_solo;
  Push("event.game.endGame", "{}", kGame);
  EXPECT_FALSE(Shows("Restart"));
}

TEST_F(Sniper, AnEndWithoutRowEntryOrRewardStillGivesResults) {
  // Without battle info the game never becomes active, yet its end must still finish it and show
  // the outcome.
  CurrentGameStatus::Get()->battleInfo = nullptr;
  Enter();
  EXPECT_FALSE(model->gameActive.Get());
  Push("event.game.endGame", R"({"win": true})", kGame);
  EXPECT_TRUE(model->gameFinished.Get());
  EXPECT_TRUE(Shows("Victory"));
}

}  // namespace
}  // namespace tarvil::battle
