/*
 * Changes settings through the screen and checks them in the saved settings, in the account's
 * stats and in the requests the server received, then starts the game again to see what lasted. A
 * second test follows what the game tells outside services: the push token, a crash report, the
 * feedback mail and the analytics events. Both sign up first, because the stats and the report's
 * nickname come from a signed-in account.
 */
#include <gmock/gmock.h>

#include "core/game_state/game_info.h"
#include "core/settings/saved_settings.h"
#include "engine/assets/terms.h"
#include "engine/base/core/log.h"
#include "engine/platform/outside/analytics_sink.h"
#include "engine/platform/outside/link_opener.h"
#include "engine/platform/preferences.h"
#include "engine/ui/controls/toggle.h"
#include "journeys/journey.h"
#include "network/stats/typed_client_stats.h"
#include "social/chat/settings_chat_chanel.h"
#include "support/test_http_server.h"

namespace tarvil {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SettingsJourney : public Journey {
 protected:
  void OpenSettings() {
    // The slider is awaited after the tap, so callers can drag or switch tabs as soon as this
    // returns.
    TapPastPopUps("Settings");
    player->Wait("SensitivityZoom/Slider");
  }
  bool IsOn(std::string_view toggle) { return player->Wait(toggle)->GetComponent<Toggle>()->IsOn(); }
  // Reads the account's stats afresh at each call and gives null as long as they hold no settings,
  // so callers that poll must check for that.
  static Ref<UserNotificationSettingsData> Notifications() {
    const auto settings = GameInfo::Get().AccountInfo->stats->Get(TypedClientStats::settings);
    return settings ? settings->notification : nullptr;
  }
};

TEST_F(SettingsJourney, EveryChoiceTakesEffectAndOutlivesARestart) {
  SignUp("Tuner");
  OpenSettings();
  // The drags are far longer than needed, so each slider ends at its stop and an exact 0 or
  // maximum can be expected.
  player->Drag("MusicVolume/Slider", Vector2(-2000, 0));
  player->Drag("SensitivityZoom/Slider", Vector2(2000, 0));
  player->Tap("Fps60");
  player->Tap("NoticeTab");
  EXPECT_EQ(SavedSettings::Load()->musicVolume, 0);
  EXPECT_FLOAT_EQ(SavedSettings::Load()->sensitivityZoom2, SavedSettings::kSensitivityZoomMax);
  EXPECT_EQ(SavedSettings::Load()->frameRate, 60);

  // The switch has to start on: otherwise the tap would turn it on, and the wait for it to be off
  // would fail.
  ASSERT_TRUE(IsOn("NotifyGameEvents"));
  player->Tap("NotifyGameEvents");
  player->Tap("GeneralTab");
  // Tests for null first, since the settings may not be there yet; in that case the wait simply
  // goes on.
  player->WaitUntil([] { return Notifications() && !Notifications()->gameEvents; }, "the server taking the switch");
  player->Tap("ChatRegion/Regions");
  player->Tap("Deutsch");
  player->WaitUntil([] { return social::SettingsChatChanel::GetRegionId() == 3; }, "the server taking the region");
  player->Tap("Languages");
  player->Tap("Русский");
  player->WaitForText("Язык");

  // A second launch within the test plays the restart, so the checks that follow see only what was
  // stored.
  Launch();
  WaitForMenu();
  EXPECT_EQ(Terms::Language(), "Russian");
  OpenSettings();
  EXPECT_EQ(TextOf("MusicVolume/Value"), "0%");
  EXPECT_FLOAT_EQ(SavedSettings::Instance()->sensitivityZoom2, SavedSettings::kSensitivityZoomMax);
  EXPECT_TRUE(IsOn("Fps60"));
  player->Tap("GeneralTab");
  EXPECT_EQ(TextOf("ChatRegion/Regions/Caption"), "Deutsch");
  player->Tap("NoticeTab");
  EXPECT_FALSE(IsOn("NotifyGameEvents"));
  EXPECT_TRUE(IsOn("NotifyDailyAward"));
  std::vector<Json> languages;
  // Updates without a language are skipped, as user.update carries other things too, such as the
  // push id. One entry must be left: the switch to Russian was sent once, and the restart did not
  // send it again.
  for (const Json& update : Server().Requests("user.update")) {
    if (!update["lang"].IsNull()) languages.push_back(update["lang"]);
  }
  EXPECT_THAT(languages, ElementsAre(Json("Russian")));

  // Each language keeps its own name in either language, and the way back is as short.
  player->Tap("GeneralTab");
  EXPECT_EQ(TextOf("Languages/Caption"), "Русский");
  player->Tap("Languages");
  player->Tap("English");
  player->WaitForText("Language");
  EXPECT_EQ(Terms::Language(), "English");
  EXPECT_EQ(TextOf("Languages/Caption"), "English");
}

TEST_F(SettingsJourney, TheServicesHearOfTheGameAndSupportGetsItsReport) {
  TestHttpServer endpoint;
  // Sends the crash reports to the test's own HTTP server, where they can be read back. It is set
  // before the sign-up so that the game runs with it from the start.
  Preferences::SetString("CrashReportEvents.apiKey", endpoint.Url("/crash"));
  SignUp("Medic");
  // The device's push token reaches the lobby once the player is signed in.
  player->WaitUntil(
      [&] {
        for (const Json& update : Server().Requests("user.update")) {
          if (update["pushId"] == Json("local-push-token")) return true;
        }
        return false;
      },
      "the push token reaching the lobby");

  // Logging the exception is enough to cause a report. It comes after the sign-up because the
  // report must name the menu scene and the player.
  Log::Exception(std::runtime_error("the scope fell off"));
  player->WaitUntil([&] { return !endpoint.Requests("/crash").empty(); }, "the crash report arriving");
  const Json report = Json::Parse(endpoint.Requests("/crash")[0].body);
  EXPECT_EQ(report["kind"], Json("exception"));
  EXPECT_EQ(report["tags"]["sceneName"], Json("MainMenu"));
  EXPECT_EQ(report["metadata"]["nickname"], Json("Medic"));
  // TextOr turns a missing uuid into an empty text, so both fail the check alike.
  EXPECT_FALSE(report["metadata"]["uuid"].TextOr("").empty());

  OpenSettings();
  player->Tap("GeneralTab");
  player->Tap("Report");
  player->WaitForText("Nickname: Medic");
  // Takes the place of the link opener before the tap, so the mail link is recorded in links and
  // can be examined.
  auto& opener = LinkOpener::Use<RecordingLinkOpener>();
  player->Tap("SendFeedback");
  ASSERT_EQ(opener.links.size(), 1u);
  EXPECT_THAT(opener.links[0], StartsWith("mailto:"));
  // The "Nickname: Medic" seen on the screen has to be percent-encoded inside the link: the colon
  // becomes %3A and the space %20.
  EXPECT_THAT(opener.links[0], HasSubstr("Nickname%3A%20Medic"));

  // Every back end has had the events of the way here.
  std::set<std::string> backEnds;
  // The cast is to a reference, so it throws if another kind of sink is installed. The set folds
  // repeated calls into one name each, and comparing whole sets also rejects a back end that is
  // not expected.
  for (const Json& call : dynamic_cast<LocalAnalyticsSink&>(AnalyticsSink::Get()).Calls()) {
    if (call["call"] == Json("customEvent") || call["call"] == Json("trackEvent")) {
      backEnds.insert(call["backEnd"].TextOr(""));
    }
  }
  EXPECT_EQ(backEnds, (std::set<std::string>{"engine", "sdk", "tracker"}));
}

}  // namespace
}  // namespace tarvil
