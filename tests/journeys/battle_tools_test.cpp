/*
 * Drives the battle test scenes through their on-screen controls and checks the outcome in the
 * live scene objects. A test launches a scene, taps or drags controls on the player, waits for
 * text or a condition, and then reads components through The<T>() and Enemies(). The two
 * connection tests share a sign-up step that has to finish before the battle controls are tapped,
 * since requests still under way can swallow a tap. Pictures are taken at settled moments between
 * the steps, so moving a wait also changes what they show.
 */
#include <gmock/gmock.h>

#include "battle/matchmaking/model/current_game_status.h"
#include "battle/tools/level_tools.h"
#include "battle/tools/motion_tools.h"
#include "battle/tools/seagull.h"
#include "content/download/download_assets_service.h"
#include "core/components/followers.h"
#include "core/components/screen_fitting.h"
#include "core/game_state/lobby_authorization_service.h"
#include "core/motion/rotators.h"
#include "core/services/services.h"
#include "engine/render/camera.h"
#include "engine/ui/input/input_system.h"
#include "journeys/battle_journey.h"
#include "network/client/network_controller.h"
#include "support/find_components.h"
#include "support/log_capture.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::battle {
namespace {

using BattleTestScenes = BattleJourney;

TEST_F(BattleTestScenes, LevelTestPlacesFiguresAndPickups) {
  // Captured before the launch, so that errors logged while the scene loads are counted too.
  const LogCapture log;
  LaunchScene("LevelTest");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  player->WaitForText("refreshRate");
  player->WaitForText("rotateBy = ");
  // The second time the figure comes from the pool, where it went in the middle of dying.
  for (int taps = 0; taps < 3; ++taps) player->Tap("SittingEnemy");
  // Three taps must leave one figure, not three. This one is an assertion because the next line
  // takes the first of the list.
  ASSERT_EQ(Enemies().Count(), 1);
  EXPECT_FALSE(Enemies().First()->isDead.Get());

  for (const char* control : {"LyingEnemy", "StandingEnemy", "Visor", "SpawnAll"}) player->Tap(control);
  EXPECT_EQ(The<AnotherPlayerManager>()->Registry().Count(), 4);
  EXPECT_EQ(The<BonusBody>()->bonus, "visor");
  Picture("LevelTest");
  player->Tap("Visor");
  // The handle is looked up anew on each poll and turns false once the pickup is gone.
  player->WaitUntil([] { return !The<BonusBody>(); }, "the pickup going");

  player->Drag("SystemInfo", {-100, 0});
  // Dragging 100 to the left has to swing the camera towards negative x. The margin of 0.05 rules
  // out a drag that barely moved it.
  EXPECT_LT(Camera::Main()->sceneObject->Forward().x, -0.05f);
}

TEST_F(BattleTestScenes, EchoTestActsOutMadeUpShots) {
  Launch({.scene = "EchoTest"});
  player->Tap("Spawn");
  const Figure victim = The<AnotherPlayerManager>()->GetPlayerById("standing");
  player->Tap("Wound");
  player->WaitUntil([&] { return victim->moveChar->IsInState("Hit"); }, "the flinch");
  player->Sleep(0.05);
  Picture("EchoTest");
  // This has to come before the Kill tap: had the wound already killed the figure, the last wait
  // would pass at once and prove nothing.
  EXPECT_FALSE(victim->isDead.Get());
  player->Tap("Kill");
  player->WaitUntil([&] { return victim->isDead.Get(); }, "the death");
}

class ConnectTestScene : public BattleTestScenes {
 protected:
  void SignUp() {
    Launch({.scene = "ConnectTest"});
    player->Wait("SignIn");
    // The idle count is read before signing in, when nothing has been sent yet. It is the mark
    // that the last wait compares with, so reading it later could take a busy moment for the idle
    // one.
    const int idle = Network().GetFreeRequestCount();
    player->Tap("SignIn");
    player->WaitUntil([] { return Network().IsConnectToServer(ServerType::LobbyServer); }, "the lobby's connection");
    player->Tap("CreateUser");
    player->WaitUntil([] { return LobbyAuthorizationService::Get().IsAuthorized(); }, "the account");
    // Some of what the services ask for at once blocks the interface, and would swallow a tap.
    player->WaitUntil([&] { return Network().GetFreeRequestCount() == idle; }, "the services' requests ending");
  }
};

TEST_F(ConnectTestScene, WalksIntoABattle) {
  SignUp();
  for (const char* control : {"UserInfo", "Commands/Cancel", "Play", "Team", "Join"}) player->Tap(control);
  player->WaitForText("Tester");
  // Ready at once, with no countdown; and a booster used by a tap.
  player->Wait("ReadySent");
  player->Tap("MedKit");
  Picture("ConnectTest");
  player->Tap("Leave");
  // Requests reach the server in their own time, so each command is waited for and not just looked
  // up. The wait is labelled with the command, which names the missing one on a failure.
  for (const char* command : {"user.info", "battle.cancel", "game.ready", "game.useBonus", "game.leave"}) {
    player->WaitUntil([&] { return !Server().Requests(command).empty(); }, command);
  }
  EXPECT_EQ(CurrentGameStatus::Get()->battleType, BattleType::team);
}

TEST_F(ConnectTestScene, PlayLeadsBackIntoTheBattleUnderWay) {
  SignUp();
  // The location is fetched before joining, so the wait for the battle's scene at the end does not
  // also have to cover a download.
  const auto download = Services::Get<content::DownloadAssetsService>()->LoadAssetsAsync({"warehouse"});
  player->WaitUntil([&] { return download.IsDone(); }, "the location's download");
  for (const char* control : {"Play", "Solo", "Join"}) player->Tap(control);
  player->Wait("ReadySent");
  player->Tap("Play");
  // After joining, the same Play control must open the battle under way instead of offering a new
  // one, so the focus has to move to the location's own scene.
  player->WaitUntil([] { return ui::PreloadSceneDispatcher::IsSceneInFocus("warehouse"); }, "the battle's scene");
  EXPECT_TRUE(The<Player>());
}

TEST_F(BattleTestScenes, ScopeTestFeedsTheHiddenViewToo) {
  LaunchScene("ScopeTest");
  player->Tap("Smart");
  player->Tap("Zoom");
  player->WaitForText("50");
  player->Drag("SmartScope/ZoomSlider", {0, 100});
  // Zooming in narrows the field of view, so an angle under 6 shows that the slider reached the
  // camera.
  player->WaitUntil([] { return Camera::Main()->fieldOfView < 6; }, "the zoom");
  Picture("ScopeTest");
}

TEST_F(BattleTestScenes, TheSandboxBirdSoarsAndLands) {
  LaunchScene("Sandbox");
  const Handle<SeagullCharacter> bird = The<SeagullCharacter>();
  player->Key("Space");
  player->WaitUntil([&] { return bird->soaringTime > 2.2f; }, "the take-off");
  EXPECT_TRUE(bird->isFlying);
  EXPECT_GT(bird->sceneObject->GetPosition().y, 0.8f);
  EXPECT_NE(The<LGT_trackMove>()->offset, 0);
  Picture("Sandbox");
  // The tag over the bird stays level through a turn, and the pole keeps to the cart.
  InputSystem::Get().KeyDown("A");
  // The key is held down across the sleep, which gives half a second of turning where a single
  // press would give hardly any.
  player->Sleep(0.5);
  InputSystem::Get().KeyUp("A");
  // Proves that the bird did turn; without it the level tag below would pass on a bird that never
  // moved. The length of the three angles is near zero only when all of them are.
  EXPECT_GT(glm::length(bird->sceneObject->GetEulerAngles()), 1);
  EXPECT_LT(glm::length(The<FixingGlobalRotate>()->sceneObject->GetEulerAngles()), 0.01);
  const Handle<SyncPosition> pole = The<SyncPosition>();
  // The cart may have moved on since this frame's copy.
  EXPECT_LT(glm::distance(pole->sceneObject->GetPosition(), pole->target->GetPosition()), 0.05);
  // Guards the distance check above: a pole and a cart both still at the origin would also be
  // close together.
  EXPECT_GT(glm::length(pole->sceneObject->GetPosition()), 1);

  InputSystem::Get().KeyDown("N");
  player->WaitUntil([&] { return !bird->isFlying; }, "the landing");
}

TEST_F(BattleTestScenes, TheSandboxsOverheadViewIsDrawnAsLargeAsTheScreen) {
  Launch({.width = 1024, .height = 768, .scene = "Sandbox"});
  // Gives the component a few frames to fit the texture to the window before its size is read.
  player->Sleep(0.2);
  const Handle<Camera> overhead = The<SyncRenderTextureSizeOnCamera>()->GetComponent<Camera>();
  EXPECT_EQ(overhead->targetTexture->Size(), Vector2(1024, 768));
}

}  // namespace
}  // namespace tarvil::battle
