/*
 * Tests settings in the local preferences, on the first set-up and in the account's copy on the
 * server. Preferences are written or damaged directly and then read back through SavedSettings,
 * while the fake server's pushes and recorded requests show which copy wins. Tests change the
 * shared instance through `saved` and then call Save, which stores it and makes it take effect.
 */
#include "core/settings/client_settings_service.h"
#include "core/settings/preferences_storage_repository.h"
#include "core/settings/settings_service.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window/display.h"
#include "network_support/network_test.h"
#include "support/log_capture.h"

namespace tarvil {
namespace {

struct Visit : Record {
  DateTime last;
};
TARVIL_RECORD(Visit, Record, last)

class Settings : public NetworkTest {
 protected:
  void SignIn(const Json& settings) {
    servers.answersByDefault = true;
    Connect();
    Push("event.account_info", Json{{"yourUUID", "u1"}, {"settings", settings}});
  }

  // `clientSettings` is text that itself holds JSON, so the pushed document stays valid even when
  // that text does not parse.
  void Receive(const char* text) {
    Push("event.account_info.changed", Json{{"settings", Json{{"clientSettings", text}}}});
  }

  const Ref<SavedSettings> saved = SavedSettings::Instance();
};

TEST_F(Settings, SurviveARestartAndADamagedOneTakesItsDefault) {
  Services::Create<SettingsService>()->Init();
  saved->musicVolume = 0.25f;
  saved->frameRate = 60;
  saved->serverUrl = "example.org";
  saved->leftHandedLayout = true;
  SavedSettings::Save();
  EXPECT_EQ(Display::Get().targetFrameRate, 60);
  EXPECT_EQ(Preferences::GetInt("SavedSettings.leftHandedLayout"), 1);

  // Save writes 1 for true, yet 7 loads as true as well; text in place of a volume falls back to
  // 0.3.
  Preferences::SetInt("SavedSettings.preloadAllScenes", 7);
  Preferences::SetString("SavedSettings.soundVolume", "loud");
  Preferences::Close();
  const auto loaded = SavedSettings::Load();
  EXPECT_EQ(loaded->musicVolume, 0.25f);
  EXPECT_EQ(loaded->serverUrl, "example.org");
  EXPECT_TRUE(loaded->preloadAllScenes);
  EXPECT_EQ(loaded->soundVolume, 0.3f);
}

TEST_F(Settings, ADateIsStoredAsTextUnderItsPrefix) {
  auto& repository = PreferencesStorageRepository::Instance();
  Preferences::SetString("a.Visit.last", "2020-03-04 05:06:07");
  repository.Save(repository.Load<Visit>("a"), "b");
  EXPECT_EQ(Preferences::GetString("b.Visit.last"), "2020-03-04 05:06:07");
}

TEST_F(Settings, OnlyTheFirstRunLooksAtTheDevice) {
  Device::Current().memoryMegabytes = 1500;
  SetupService();
  Device::Current().memoryMegabytes = 1501;
  SetupService();
  EXPECT_FALSE(SavedSettings::Load()->keepAllScenesInMemory);
  // The flag keeps the second run from looking at the memory again; once it is cleared, 1501
  // megabytes are enough where 1500 were not.
  saved->autoConfigured = false;
  SetupService();
  EXPECT_TRUE(SavedSettings::Load()->keepAllScenesInMemory);
}

TEST_F(Settings, AnAccountWithoutACopyGetsTheLocalOneAndThenEachChange) {
  Services::Create<ClientSettingsService>()->Init();
  saved->musicVolume = 0.5f;
  SavedSettings::Save();
  SignIn(nullptr);
  // Nothing has changed since the sign-in, so a single request is expected after this Save.
  SavedSettings::Save();
  Settle();
  ASSERT_EQ(servers.Requests("user.update").size(), 1u);
  const Json sent = Json::Parse(servers.Requests("user.update")[0].Get("clientSettings").AsText());
  EXPECT_EQ(sent["musicVolume"].AsNumber(), 0.5);
  // Holds only if the text carries 2.21 itself, not the longer digits of a float widened to
  // double.
  EXPECT_EQ(sent["sensitivityZoom"].AsNumber(), 2.21);

  saved->leftHandedLayout = true;
  SavedSettings::Save();
  Settle();
  EXPECT_EQ(servers.Requests("user.update").size(), 2u);
}

TEST_F(Settings, TheAccountsCopyReplacesTheLocalOneUnlessItIsUnreadable) {
  const LogCapture log;
  Services::Create<ClientSettingsService>()->Init();
  SignIn({{"clientSettings", R"({"frameRate": 60})"}});
  for (const char* unreadable : {"null", "{", "{"}) Receive(unreadable);

  EXPECT_EQ(SavedSettings::Load()->frameRate, 60);
  // A field absent from the account's copy becomes 1, not the 0.3 that a damaged local value gets.
  EXPECT_EQ(SavedSettings::Load()->soundVolume, 1);
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_TRUE(servers.Requests("user.update").empty());
}

}  // namespace
}  // namespace tarvil
