/*
 * Drives the benches of the shop tools and reads the outcome from outside: the requests the
 * scripted server recorded, the lines a component raised or wrote to its label, and the captured
 * log. Where the network is involved, a test scripts the replies first, then spawns the bench,
 * triggers it and calls Settle before it looks. Time and threads are covered as well, by stepping
 * the world in measured amounts and by logging from a second thread. The last test needs neither
 * server nor world, because it calls a static function on plain strings.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "network/protocol/battle_api.h"
#include "network_support/network_test.h"
#include "shop_tools/test_scenes/network_bench.h"
#include "shop_tools/test_scenes/scene_switch_bench.h"
#include "shop_tools/test_scenes/small_benches.h"
#include "shop_tools/test_scenes/worker_benches.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "ui/scenes/scene_manager_cache.h"

namespace tarvil::shop_tools {
namespace {

using testing::HasSubstr;

using Benches = NetworkTest;

TEST_F(Benches, AfterSigningInTheNetworkBenchTalksToTheLobbyItWasGiven) {
  servers.Reply("auth.login.uuid",
                R"({"authInfo": {"authToken": "t0k3n", "authURL": "ws://scripted/client?token=t0k3n"}})");
  servers.Reply("user.info", R"({"userInfo": {"stats": []}})");
  LogCapture log;
  const auto bench = Spawn<shop_tools::Test>();
  bench->serverAddress = "ws://scripted/client";
  Settle();
  bench->Authorize();
  Settle();
  bench->GetUserInfo();
  Settle();

  ASSERT_FALSE(servers.Connects().empty());
  // The bench starts from the address without a query, so a last connect that ends in the token
  // can only come from the authURL of the login reply.
  const ConnectingInfo& last = servers.Connects().back();
  EXPECT_EQ(last.WorkUrl, "ws://scripted/client?token=t0k3n");
  EXPECT_EQ(last.TypeServer, ServerType::LobbyServer);
  EXPECT_EQ(servers.Requests("user.info").size(), 1u);
  EXPECT_TRUE(log.Contains("user.info done"));
  EXPECT_FALSE(log.Contains("t0k3n")) << "the address carries the token, and the log never does";
}

TEST_F(Benches, ARefusedCommandShowsWhyItWasRefused) {
  servers.Fail("user.create", 400, "That nickname is taken.");
  Connect();
  const auto bench = Spawn<shop_tools::Test>();
  bench->serverAddress = "ws://scripted/client";
  std::vector<std::string> shown;
  bench->onLogMessage.Subscribe([&](const String& line) { shown.emplace_back(line); });
  Settle();
  bench->CreateUser();
  Settle();
  // The shown line joins the command's name with the message given to Fail. Contains lets the
  // bench report other lines around it.
  EXPECT_THAT(shown, testing::Contains("user.create failed: That nickname is taken."));
}

TEST_F(Benches, MadeUpEventsComeTenAtATimeEveryHalfSecond) {
  // Events reach the game through an open connection.
  Connect();
  // Declared ahead of the subscription whose callback refers to it, so the counter is destroyed
  // after the subscription.
  int heard = 0;
  const Subscription listening =
      Network().AddEventListener(ClientEvents::battle::playerShot, [&](const Ref<GamePlayerShotData>&) { ++heard; });
  const auto bench = Spawn<TestSendJson>();
  bench->jData = R"({"type": "event", "name": "event.game.playerShot", "data": {}})";
  bench->cyclically = true;
  Settle();
  EXPECT_EQ(heard, 10) << "the first frame sends at once";
  // The two steps add up to 0.6 s. The first ends at 0.3 s, short of the interval, and the second
  // crosses it once, which gives 10 and then 20. The sum also stays below 1 s, where a third batch
  // would be due.
  StepFor(0.3f);
  Settle();
  EXPECT_EQ(heard, 10) << "not before half a second";
  StepFor(0.3f);
  Settle();
  EXPECT_EQ(heard, 20);
}

TEST_F(Benches, ALaterSceneSwitchBenchGoesAndTheFirstKeepsLogging) {
  const auto label = Spawn<Text>("Log");
  label->sceneObject->MakePersistent();
  const auto first = Spawn<TestSceneLoad>("First");
  first->logText = label;
  Step();
  const auto second = Spawn<TestSceneLoad>("Second");
  second->logText = label;
  Step();
  // A handle to a destroyed component tests false, and one step is enough for the second bench to
  // remove itself.
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->sceneObject->GetParent());
  EXPECT_EQ(first->sceneObject->GetScene(), World::Current().PersistentScene());

  const Handle<Scene> cached = World::Current().AddScene("Cached");
  SceneObject::Create("Root")->MoveToScene(cached);
  World::Current().FinishLoading(cached);
  ui::SceneManagerCache::DeactivateScene(cached);
  ui::SceneManagerCache::ActivateScene(cached);
  // Both benches were given this same label, so a second one still listening would have written
  // each line twice. The exact text also fixes the order, deactivated before activated.
  EXPECT_EQ(label->GetText(), "Cached deactivated\nCached activated\n");
}

TEST_F(Benches, TheHasherLogsADigestOrWhyThereIsNone) {
  const TempFolder folder;
  const Path file = folder / "abc.txt";
  ReplaceFile(file, "abc");
  // The second path lies in the same folder but is never created, so it takes the failure branch
  // and logs a message in place of a digest.
  const struct {
    Path path;
    const char* expected;
  } cases[] = {
      {file, "900150983cd24fb0d6963f7d28e17f72"},
      {folder / "missing.txt", "Hash failed"},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE(path.string());
    LogCapture log;
    const auto hasher = Spawn<HashCalc>();
    hasher->filePath = path.string();
    // The line need not appear in the frame of the spawn, so the world is stepped until the log
    // has it.
    EXPECT_TRUE(StepUntil([&] { return log.Contains(expected); }));
    // Removed at once, so the next case does not start with the hasher of this one still alive.
    hasher->sceneObject->DestroyNow();
  }
}

TEST_F(Benches, TheLogViewShowsLinesOfAnyThreadAndKeepsTheLatest) {
  const auto label = Spawn<Text>("Log");
  const auto lines = label->sceneObject->AddComponent<LogLines>();
  lines->keep = 2;
  lines->followLog = true;
  // The component was added before its fields were set. Switching it off and on runs its enabling
  // again with followLog already true.
  lines->SetEnabled(false);
  lines->SetEnabled(true);
  // The join guarantees that all three lines are logged before the step that shows them. With keep
  // at 2 the oldest, "one", is dropped.
  std::thread([] {
    Log::Info("one");
    Log::Info("two");
    Log::Info("three");
  }).join();
  Step();
  EXPECT_EQ(label->GetText(), "two\nthree\n");
  lines->SetEnabled(false);
  Log::Info("unheard");
  Step();
  EXPECT_THAT(label->GetText().str(), testing::Not(HasSubstr("unheard")));
}

TEST(TextMarks, EveryOccurrenceIsMarkedAndNoneLeavesTheText) {
  const struct {
    const char* text;
    const char* word;
    const char* shown;
  } cases[] = {
      {"a word and a word", "word", "a <color=yellow>word</color> and a <color=yellow>word</color>"},
      {"nothing here", "word", "nothing here"},
      {"", "word", ""},
      {"keep", "", "keep"},
  };
  // The empty word is the delicate case: it matches at every position without moving forward, so
  // it has to count as no match and give the text back unchanged.
  for (const auto& [text, word, shown] : cases) EXPECT_EQ(DebugSelectText::Marked(text, word), shown) << text;
}

}  // namespace
}  // namespace tarvil::shop_tools
