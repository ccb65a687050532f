/*
 * Covers saved objects, the report mail and the crash reports. Records go to files in the
 * persistent folder and are read back, with missing, foreign and unwritable files in between. The
 * mail tests read the link handed to a recording opener, so no mail program is needed, and the
 * clipboard when the opener declines. The crash tests follow pushed account data and logged errors
 * into what the reporter holds or what a local HTTP endpoint receives.
 */
#include <gmock/gmock.h>

#include "core/game_state/game_info.h"
#include "core/services/service_templates.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/platform/outside/analytics_sink.h"
#include "engine/platform/outside/crash_reporter.h"
#include "engine/platform/outside/link_opener.h"
#include "engine/ui/input/input_system.h"
#include "engine/ui/text/text.h"
#include "network/stats/stats_names.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "shop_tools/saved_objects/save_object_to_persistent_data_path.h"
#include "shop_tools/support/crash_report_events.h"
#include "shop_tools/support/model/crash_report_settings_service.h"
#include "shop_tools/support/send_report_window.h"
#include "support/log_capture.h"
#include "support/test_http_server.h"

namespace tarvil::shop_tools {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

struct Kept : Record {
  String name;
  int32_t count = 0;
};
// The fields listed here are written in this order, as the text read from the file below shows.
TARVIL_RECORD(Kept, Record, name, count)

using SavedObjects = WorldTest;

TEST_F(SavedObjects, KeepTheLastRecordAndReadNothingFromAMissingOrForeignFile) {
  LogCapture log;
  // A file that does not exist is an ordinary case: the result is null and no warning is logged.
  EXPECT_EQ(SaveObjectToPersistentDataPath::Load<Kept>("never"), nullptr);
  EXPECT_THAT(log.Warnings(), IsEmpty());

  SaveObjectToPersistentDataPath::Save(Kept{.name = "first", .count = 1}, "kept");
  SaveObjectToPersistentDataPath::Save(Kept{.name = "second", .count = 2}, "kept");
  EXPECT_EQ(*ReadFile(Folders::Persistent() / "kept"), R"({"name":"second","count":2})");
  EXPECT_EQ(SaveObjectToPersistentDataPath::Load<Kept>("kept")->name, "second");

  // The first is no JSON at all; the second is valid JSON but an array where a record needs an
  // object.
  for (const char* foreign : {"not json", "[1, 2]"}) {
    SCOPED_TRACE(foreign);
    log.Clear();
    ReplaceFile(SaveObjectToPersistentDataPath::GetPathToSaveFile("foreign"), foreign);
    EXPECT_EQ(SaveObjectToPersistentDataPath::Load<Kept>("foreign"), nullptr);
    EXPECT_EQ(log.Count("Error deserialization"), 1);
  }
}

TEST_F(SavedObjects, AFailedSaveKeepsTheOldFileWhole) {
  SaveObjectToPersistentDataPath::Save(Kept{.name = "old"}, "kept");
  // Nothing can be written where the new text would go before it replaces the old.
  std::filesystem::create_directories(Folders::Persistent() / "kept.writing" / "in the way");
  // Made after the first save, so the single error belongs to the save that fails.
  LogCapture log;
  SaveObjectToPersistentDataPath::Save(Kept{.name = "new"}, "kept");
  EXPECT_EQ(log.Count("Error save serialization date + "), 1);
  EXPECT_EQ(SaveObjectToPersistentDataPath::Load<Kept>("kept")->name, "old");
}

struct Support : NetworkTest {
  Support() {
    // Fixed here because the report quotes both the version and the build kind.
    Device::Current().applicationVersion = "2.0";
    Device::Current().isDebugBuild = false;
    Connect();
    opener = &LinkOpener::Use<RecordingLinkOpener>();
  }
  // Not part of the constructor, since one test needs the report of a player who has no account
  // yet.
  void SignIn(const char* nickname) {
    account->yourUUID = "u1";
    account->stats->UpdateState(StatsNames::sNickname, Value::Of(String(nickname)));
    GameInfo::Get().AccountInfo = account;
  }

  Ref<AccountInfo> account = MakeRef<AccountInfo>();
  RecordingLinkOpener* opener = nullptr;
};

TEST_F(Support, TheReportMailCarriesTheDeviceReportEscaped) {
  const auto window = Spawn<SendReportWindow>();
  window->emailFeedBack = String("Settings/support_address");
  // Without an account the two lines stay, with nothing after the colon.
  EXPECT_THAT(std::string(SendReportWindow::GetInfo(false)), HasSubstr("\nAccount id: \nNickname: \n"));

  auto& analytics = AnalyticsSink::Use<LocalAnalyticsSink>();
  std::filesystem::remove(Folders::Persistent() / "analytics.jsonl");
  // The name holds a plus sign and a space, the two characters that the checks on the link turn
  // on.
  SignIn("Sniper+1 Two");
  window->OnSendEmail();
  // Past the analytics service: the engine's own analytics alone hears of it.
  ASSERT_EQ(analytics.Calls().size(), 1u);
  EXPECT_EQ(analytics.Calls()[0].Dump(),
            R"({"backEnd":"engine","call":"customEvent","data":{"name":"start_send_feedback"}})");
  ASSERT_EQ(opener->links.size(), 1u);
  const std::string& link = opener->links[0];
  EXPECT_THAT(link, StartsWith("mailto:support@tarvil.example?subject=Report&body=Information%3A%0A%0ADate%3A%20"));
  EXPECT_THAT(link, HasSubstr("%0AAccount%20id%3A%20u1%0ANickname%3A%20Sniper%2B1%20Two%0AVersion%3A%202.0%0A"));
  EXPECT_THAT(link, HasSubstr("IsDebug%3A%20False%0A%0AMessage%3A%0A"));
  // In a mailto link a plus sign is a plus sign, not a space, so spaces have to be %20 and the
  // plus in the name %2B.
  EXPECT_THAT(link, Not(HasSubstr("+")));
  EXPECT_THAT(link, Not(HasSubstr(" ")));
}

TEST_F(Support, WhenNoMailProgramTakesTheMailTheWindowSaysWhereToWrite) {
  LoadSceneSource("- {name: Screen, use: widgets/screen, children: [{use: shop_tools/settings/report_window}]}");
  const auto window = ComponentOn<SendReportWindow>("ReportWindow");
  const auto hint = ComponentOn<Text>("ReportHint");
  SignIn("Ann");
  window->ShowWindow();
  const String asked = hint->GetText();
  EXPECT_THAT(std::string(asked), HasSubstr("mail program opens"));

  window->OnSendEmail();
  EXPECT_EQ(hint->GetText(), asked);

  opener->opens = false;
  window->OnSendErrorReport();
  // The opener notes the link even when it declines, so the attempt counts as the second.
  EXPECT_EQ(opener->links.size(), 2u);
  EXPECT_THAT(std::string(hint->GetText()), HasSubstr("No mail program opened."));
  EXPECT_THAT(std::string(hint->GetText()), HasSubstr("a mail to support@tarvil.example"));
  const std::string pasted = InputSystem::Get().readClipboard();
  // The pasted text is the plain report, with real line breaks instead of the link's escapes.
  EXPECT_THAT(pasted, HasSubstr("\nAccount id: u1\nNickname: Ann\n"));
  EXPECT_THAT(pasted, testing::EndsWith("\nMessage:\n"));
  // Shown again, the window offers the mail program once more.
  window->ShowWindow();
  EXPECT_EQ(hint->GetText(), asked);
}

TEST_F(Support, TheCrashMetadataFollowsTheAccount) {
  // Added before the first push, so the service sees the account arrive.
  Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<CrashReportSettingsService>());
  auto& reporter = CrashReporter::Use<LocalCrashReporter>();
  Push("event.account_info", R"({"yourUUID": "u1", "stats": [{"stat": "nickname", "value": "Ann"}]})");
  Push("event.account_info.changed", R"({"stats": [{"stat": "nickname", "value": "Bea"}]})");
  // A change without a nickname must leave Bea in place, and the uuid from the first push stays as
  // well.
  Push("event.account_info.changed", R"({"stats": [{"stat": "rankindex", "value": 3}]})");
  reporter.Send({.text = "boom"});
  EXPECT_EQ(reporter.Reports().back()["metadata"], Json::Parse(R"({"nickname": "Bea", "uuid": "u1"})"));
}

TEST_F(Support, ALoggedErrorReachesAConfiguredEndpointWithItsTags) {
  TestHttpServer endpoint;
  CrashReporter::Use<LocalCrashReporter>();
  const auto battle = LoadSceneSource(
      "[{name: Reports, components: [{CrashReportEvents: {apiKey: '" + endpoint.Url("/crash") + "'}}]}]", "Battle");
  // A second one, from a later scene, goes away and leaves the first at work.
  LoadSceneSource("[{name: Again, components: [CrashReportEvents]}]", "Later");
  Step();
  EXPECT_EQ(CrashReportEvents::Instance()->sceneObject->name, "Reports");

  // Later was loaded last; the tag below names the active scene, so Battle is made active before
  // anything is logged.
  world.SetActiveScene(battle);
  Log::Warning("only a warning");
  Log::Error("the rifle is gone");
  Log::Exception(std::runtime_error("out of range"));
  // The requests arrive over real HTTP while the world steps, so the test waits for both; the
  // warning is not one of them.
  ASSERT_TRUE(StepUntil([&] { return endpoint.Requests("/crash").size() == 2; }));
  // The two are posted at once, and may arrive in either order.
  Json error = Json::Parse(endpoint.Requests("/crash")[0].body);
  Json exception = Json::Parse(endpoint.Requests("/crash")[1].body);
  if (error["kind"] != Json("error")) std::swap(error, exception);
  EXPECT_EQ(error["kind"], Json("error"));
  EXPECT_EQ(error["text"], Json("the rifle is gone"));
  EXPECT_EQ(error["tags"]["sceneName"], Json("Battle"));
  EXPECT_EQ(error["tags"]["Platform"], Json("Linux"));
  EXPECT_EQ(error["tags"]["IsDebug"], Json("False"));
  EXPECT_EQ(exception["kind"], Json("exception"));
  EXPECT_THAT(exception["text"].AsText(), HasSubstr("out of range"));
}

}  // namespace
}  // namespace tarvil::shop_tools
