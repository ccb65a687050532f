/*
 * Opens the developers' bench scenes one after another, presses their buttons and checks the texts
 * they show, the scenes that are loaded and the errors in the log. Benches that need content or an
 * account get them from a sign-up beforehand; others start on a new device, where certain errors
 * are expected. Where a LogCapture is created decides what is judged: before the launch it covers
 * the loading as well, after it only the presses.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/ui/graphics/image.h"
#include "journeys/journey.h"
#include "shop_tools/test_scenes/network_bench.h"
#include "support/find_components.h"
#include "support/log_capture.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::shop_tools {
namespace {

using TestScenesJourney = Journey;

/// The error lines that are not among the intended ones.
std::vector<std::string> Unintended(const LogCapture& log, const std::vector<std::string>& intended) {
  // A line is dropped when it contains any of the intended words, so a short fragment is enough.
  // With an empty list every error line is kept.
  std::vector<std::string> left;
  for (const std::string& line : log.Errors()) {
    const auto isIntended = [&](const std::string& word) { return line.find(word) != std::string::npos; };
    if (!std::ranges::any_of(intended, isIntended)) left.push_back(line);
  }
  return left;
}

/// A focus change loads the screens too, and they ask a lobby that a bench has not signed in to.
constexpr const char* kNotSignedIn = "bad response: Network error";

TEST_F(TestScenesJourney, EveryBenchOpensAndTakesItsPressesWithNoErrorButTheIntendedOnes) {
  // Each row gives a scene, the buttons to press in order, and fragments of the errors that belong
  // to those presses.
  const struct {
    const char* scene;
    std::vector<std::string> taps;
    std::vector<std::string> intended;
  } cases[] = {
      {"TextBench", {}, {}},
      {"SignInBench", {"CodeArrives", "NoCode"}, {"code is null"}},
      {"ErrorBench", {"SendError", "SendException", "SendJson"}, {"Send error", "This test exception"}},
      {"DataBench", {"PressHere"}, {}},
      {"InventoryBench", {"Four", "Ten", "FourSmart", "TenSmart"}, {}},
      {"SceneSwitchBench", {"Preload", "Button TextBench", "Button InventoryBench", "Button DataBench"}, {}},
      {"LoadingBench", {"CheckCanyon"}, {"sceneIsLoad = False"}},
      // A new device has downloaded no bundles yet.
      {"BundleBench", {"OpenModels", "CloseModels"}, {"bundle", "CamouflageClothes"}},
      {"WorkerBench", {}, {"Exception in ExceptionTest", "Asset not found"}},
  };
  for (const auto& [scene, taps, intended] : cases) {
    SCOPED_TRACE(scene);
    // Made anew for each row and ahead of the launch, so errors while the scene loads count, and
    // those of one bench are not blamed on the next.
    const LogCapture log;
    // With the stand-in, as a developer would run them: the screens that load behind them fetch what they need.
    Launch({.scene = scene});
    for (const std::string& control : taps) player->Tap(control);
    // Leaves time for errors that come after the last press, since their absence cannot be waited
    // for.
    player->Sleep(1);
    EXPECT_THAT(Unintended(log, intended), testing::IsEmpty());
  }
}

TEST_F(TestScenesJourney, TheAccountBenchMakesAPlayerOfAnIdItKeepsAndGivesHimMoney) {
  // On a device where the game has run, and so has its content.
  SignUp();
  // Begins after the sign-up, so only what happens in the two runs of the bench is judged.
  const LogCapture log;
  Launch({.scene = "AccountBench"});
  player->Type("DeviceId", "bench-banker");
  player->Tap("ById");
  player->Sleep(1);
  player->Type("NewNickname", "Banker");
  player->Tap("CreatePlayer");
  WaitForMenu();

  // The next run signs in as the same player.
  Launch({.scene = "AccountBench"});
  // No id is typed this time: the bench must have kept bench-banker from the first run for this to
  // reach the same player.
  player->Tap("ById");
  player->Sleep(1);
  // Only the first pair spells out its type, and the list takes it for the others. Each amount
  // must appear before the next button is pressed.
  for (const auto& [control, shown] : {std::pair{"Crystals", "5000"}, {"Gold", "100000"}, {"RichAccount", "777"}}) {
    player->Tap(control);
    player->WaitForText(shown);
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(TestScenesJourney, ATimedSwitchWritesItsTimeOnItsButtonAndTheBenchOutlivesTheScene) {
  Launch({.scene = "SceneSwitchBench"});
  player->Tap("Button DataBench");
  // The open bracket matters: the plain scene name is on the button from the start, but a bracket
  // follows it only once the time has been written.
  player->WaitForText("DataBench(");
  player->WaitForText("unload SceneSwitchBench");
  // The bench's own scene is unloaded by now, yet its button must still take a press and its log
  // go on growing.
  player->Tap("Button TextBench");
  player->WaitForText("DataBench deactivated");
}

TEST_F(TestScenesJourney, TheInterstitialBenchIsSwitchedOffBehindTheCurtainAndUnloadedAtOnce) {
  const LogCapture log;
  const auto loaded = [](std::string_view name) { return static_cast<bool>(World::Current().FindScene(name)); };
  for (const bool atOnce : {false, true}) {
    SCOPED_TRACE(atOnce);
    Launch({.scene = "InterstitialBench"});
    player->Tap(atOnce ? "AtOnce" : "BehindCurtain");
    // Waits for both halves of the change, because the new scene may be loaded while the loading
    // scene still covers it.
    player->WaitUntil([&] { return loaded("DataBench") && !loaded("LoadingScene"); }, "the change");
    EXPECT_EQ(World::Current().ActiveScene()->name, "DataBench");
    // Behind the curtain the bench stays loaded and is merely switched off; at once, it is
    // unloaded. Its buttons must be out of sight either way.
    EXPECT_EQ(loaded("InterstitialBench"), !atOnce);
    EXPECT_FALSE(drive::Driver::Sees("BehindCurtain"));
  }
  EXPECT_TRUE(log.Contains("Load Complete DataBench"));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(TestScenesJourney, AScreenTakesTheFocusOnlyOnceTheSceneItBringsAndItsTimedWaitAreDone) {
  const LogCapture log;
  Launch({.scene = "LoadingBench"});
  player->Tap("LoadNested");
  // The focus is the only thing waited for. The nested scene and the end of the timed wait are
  // then checked at once, because they must come before it.
  player->WaitUntil([] { return ui::Scenes().IsSceneInFocus("NestedBench"); }, "the focus");
  EXPECT_TRUE(World::Current().FindScene("TextBench"));
  EXPECT_TRUE(log.Contains("await completed"));
  player->Wait("Brought");
  EXPECT_THAT(Unintended(log, {kNotSignedIn}), testing::IsEmpty());
}

TEST_F(TestScenesJourney, TheSplashNamedByItsReferenceGivesWayToTheTextBench) {
  const LogCapture log;
  const auto loaded = [](std::string_view name) { return static_cast<bool>(World::Current().FindScene(name)); };
  Launch({.scene = "LoadingBench"});
  player->Tap("LoadSplash");
  player->WaitForText("The text bench follows in two seconds");
  // Both conditions are needed, as the text bench may already be loaded while the splash is still
  // there.
  player->WaitUntil([&] { return loaded("TextBench") && !loaded("SplashBench"); }, "the splash giving way");
  EXPECT_EQ(World::Current().ActiveScene()->name, "TextBench");
  EXPECT_THAT(Unintended(log, {kNotSignedIn}), testing::IsEmpty());
}

TEST_F(TestScenesJourney, OnADeviceWithTheContentTheLoadingBenchTakesALocationFromTheTable) {
  SignUp();
  Launch({.scene = "LoadingBench"});
  // Created after the launch, so only errors from loading the location count.
  const LogCapture log;
  player->Tap("LoadLocation");
  player->WaitUntil([] { return ui::Scenes().IsSceneInFocus("warehouse"); }, "the location");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(TestScenesJourney, OnADeviceWithTheContentTheBundleBenchShowsAnAdditionOfEachKind) {
  SignUp();
  Launch({.scene = "BundleBench"});
  player->Tap("LoadAdditionPictures");
  for (const char* picture : {"GunAddition", "ArmourAddition"}) {
    SCOPED_TRACE(picture);
    // The image control can exist before its picture has loaded, so finding it is not enough and
    // its sprite is polled as well.
    player->WaitUntil([&] { return static_cast<bool>(player->Wait(picture)->GetComponent<Image>()->GetSprite()); },
                      "the picture");
  }
}

TEST_F(TestScenesJourney, TheShowroomFliesToTheNextStandAndRoundTheEnds) {
  const LogCapture log;
  Launch({.scene = "Showroom"});
  player->WaitForText("Medkit");
  // A press while the camera flies is dropped, so each waits for the landing.
  const struct {
    const char* control;
    // From Medkit, Next leads to Visor and Previous back to Medkit. One more Previous passes the
    // first stand and must come round to Gold at the other end.
    const char* shown;
  } presses[] = {{"Next", "Visor"}, {"Previous", "Medkit"}, {"Previous", "Gold"}};
  for (const auto& [control, shown] : presses) {
    player->Sleep(1);
    player->Tap(control);
    player->WaitForText(shown);
  }
  // The bench downloads no content, which the menu then lacks.
  EXPECT_THAT(Unintended(log, {"Cannot open the bundle"}), testing::IsEmpty());
}

TEST_F(TestScenesJourney, TheNetworkBenchSignsInCreatesAPlayerAsksForABattleAndForTheServerInfo) {
  Launch({.scene = "NetworkBench"});
  The<shop_tools::Test>()->serverAddress = fmt::format("ws://{}/client", Server().Domain());
  const LogCapture log;
  // The order counts, as the later requests build on the sign-in, and the pause gives each one
  // time to be answered before the next press.
  for (const char* control : {"Authorize", "CreateUser", "UserInfo", "BattleRequest", "ServerInfo"}) {
    player->Tap(control);
    player->Sleep(0.5);
  }
  // The done lines are looked for only after all the presses, which works because the bench leaves
  // earlier lines on the screen.
  for (const char* done : {"auth.login.uuid done", "user.create done", "user.info done", "battle.request done",
                           "start send", "reply send"}) {
    player->WaitForText(done);
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(TestScenesJourney, WhileTheServerIsImitatedNoRequestLeavesAndTheAccountIsMadeUp) {
  Launch({.scene = "NetworkBench"});
  The<shop_tools::Test>()->serverAddress = fmt::format("ws://{}/client", Server().Domain());
  const LogCapture log;
  player->Tap("Authorize");
  player->WaitForText("auth.login.uuid done");
  player->Tap("ServerInfo");
  player->WaitForText("reply send");
  // The number is taken after the reply to the real request, so any increase later on must come
  // from the imitated part.
  const size_t asked = Server().Requests("server_info").size();

  player->Tap("Imitate");
  player->Tap("ServerInfo");
  player->Tap("UserInfo");
  player->Tap("SendStats");
  player->WaitForText("Imitated");
  // Gives a request that ought not to leave time to reach the server before the counts are
  // compared.
  player->Sleep(1);
  EXPECT_EQ(Server().Requests("server_info").size(), asked);
  // UserInfo was not pressed before Imitate, so here the list must be empty rather than merely
  // unchanged.
  EXPECT_TRUE(Server().Requests("user.info").empty());
  EXPECT_FALSE(std::ranges::any_of(
      player->Texts(), [](const std::string& shown) { return shown.find("user.info done") != std::string::npos; }));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarvil::shop_tools
