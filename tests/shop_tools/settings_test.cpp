/*
 * Opens settings tabs from scenes written as text and checks what they show, what they keep and at
 * which moment. The gameplay tests set the saved record, switch the tab on and off, and read the
 * record back from memory and from storage. The account tests put an account into GameInfo, work
 * the controls, and look at the user.update requests that reached the scripted server. Closing a
 * tab stores or sends what was changed, while the music volume and the language take effect at
 * once.
 */
#include <gmock/gmock.h>

#include "core/game_state/game_info.h"
#include "core/settings/saved_settings.h"
#include "engine/assets/terms.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "shop_tools/settings/settings_gameplay_tab.h"
#include "shop_tools/settings/settings_main.h"
#include "shop_tools/settings/settings_notice_tab.h"
#include "shop_tools/settings/settings_switch_language.h"

namespace tarvil::shop_tools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kGameplayTab = R"(
- name: Tab
  components:
    - SettingsGameplayTab:
        sensitivityZoom: "@Zoom"
        sensitivityNoZoom: "@NoZoom"
        inputMoveSmoothTimeSlider: "@Smooth"
        musicVolume: "@Music"
        soundVolume: "@Sound"
        toggleIsLeftBottonShot: "@LeftHanded"
        frameRate30: "@Fps30"
        frameRate60: "@Fps60"
  children:
    - {name: Zoom, use: shop_tools/settings/slider_row}
    - {name: NoZoom, use: shop_tools/settings/slider_row}
    - {name: Smooth, use: shop_tools/settings/slider_row}
    - {name: Music, use: shop_tools/settings/slider_row}
    - {name: Sound, use: shop_tools/settings/slider_row}
    - {name: LeftHanded, use: widgets/toggle}
    - name: Rates
      components: [ToggleGroup]
      children:
        - {name: Fps30, use: widgets/checkbox}
        - {name: Fps60, use: widgets/checkbox}
)";

struct GameplayTab : WorldTest {
  // Loads the scene on the first call and switches the same object back on afterwards, so a test
  // can open the tab repeatedly and a name such as Music still matches one object.
  Handle<SceneObject> Open() {
    if (!tab) {
      LoadSceneSource(kGameplayTab);
      tab = ObjectNamed("Tab");
    } else {
      tab->SetActive(true);
    }
    return tab;
  }
  void Close() { tab->SetActive(false); }
  static float Shown(std::string_view slider) { return ComponentOn<SliderMapped>(slider)->GetValue(); }

  Handle<SceneObject> tab;
};

TEST_F(GameplayTab, ShowsTheSavedValuesAndStoresThemWhenItCloses) {
  const auto saved = SavedSettings::Instance();
  saved->musicVolume = 0.2f;
  saved->soundVolume = 0.7f;
  // Above the slider's maximum: 20 is shown as kSensitivityZoomMax and comes back from storage as
  // 12.
  saved->sensitivityZoom2 = 20;
  saved->frameRate = 45;
  SavedSettings::Save(saved);

  // The music slider raises its scene position (0) when it is made, before the tab shows the record.
  Open();
  EXPECT_FLOAT_EQ(Shown("Music"), 0.2f);
  EXPECT_FLOAT_EQ(Shown("Sound"), 0.7f);
  EXPECT_FLOAT_EQ(Shown("Zoom"), SavedSettings::kSensitivityZoomMax);
  EXPECT_TRUE(ComponentOn<Toggle>("Fps30")->IsOn());
  // Opening must leave the live record alone; had the slider's first 0 been taken for a change,
  // 0.2 would be lost here.
  EXPECT_FLOAT_EQ(SavedSettings::Instance()->musicVolume, 0.2f);

  ComponentOn<SliderMapped>("Music")->slider->SetNormalizedValue(0.5f);
  ComponentOn<SliderMapped>("Sound")->slider->SetNormalizedValue(0.1f);
  // Music follows its slider at once; the rest waits for the tab to close.
  EXPECT_FLOAT_EQ(SavedSettings::Instance()->musicVolume, 0.5f);
  // Load reads what is stored, not the live record, so 0.7 is still there although the slider
  // stands at 0.1.
  EXPECT_FLOAT_EQ(SavedSettings::Load()->soundVolume, 0.7f);

  Close();
  const auto stored = SavedSettings::Load();
  EXPECT_FLOAT_EQ(stored->musicVolume, 0.5f);
  EXPECT_FLOAT_EQ(stored->soundVolume, 0.1f);
  EXPECT_FLOAT_EQ(stored->sensitivityZoom2, 12);
  EXPECT_EQ(stored->frameRate, 30);
}

TEST_F(GameplayTab, ShowsAnOddFrameRateAsTheNearerChoiceAndStoresThat) {
  const struct {
    // 45 lies 15 from both choices and the tie goes to 30; 120 lies beyond the higher one and
    // becomes 60.
    int32_t saved, stored;
  } cases[] = {{45, 30}, {60, 60}, {120, 60}};
  for (const auto& [saved, stored] : cases) {
    SCOPED_TRACE(saved);
    // Set in the live record alone, without a Save, so the value loaded below must have been
    // written by Close.
    SavedSettings::Instance()->frameRate = saved;
    Open();
    Close();
    EXPECT_EQ(SavedSettings::Load()->frameRate, stored);
  }
}

constexpr const char* kNoticeTab = R"(
- name: Notices
  components:
    - SettingsNoticeTab:
        enabledToggle: "@On"
        backToGameToggle: "@Back"
        dailyAwardToggle: "@Daily"
        soloTournamentBeginToggle: "@Solo"
        groupTournamentBeginToggle: "@Group"
        gameEventsToggle: "@Events"
  children:
    - {name: On, use: widgets/toggle}
    - {name: Back, use: widgets/toggle}
    - {name: Daily, use: widgets/toggle}
    - {name: Solo, use: widgets/toggle}
    - {name: Group, use: widgets/toggle}
    - {name: Events, use: widgets/toggle}
)";

struct SettingsOnTheServer : NetworkTest {
  SettingsOnTheServer() {
    Connect();
    account->yourUUID = "u1";
    account->settings = MakeRef<UserSettingsData>();
    account->settings->notification = MakeRef<UserNotificationSettingsData>(
        UserNotificationSettingsData{.enabled = true, .dailyAward = true, .gameEvents = true});
    // GameInfo and the fixture share this one account, so a test can alter it through the member
    // and a reopened tab sees the change.
    GameInfo::Get().AccountInfo = account;
  }
  std::vector<Json> Updates() const { return servers.Requests("user.update"); }

  Ref<AccountInfo> account = MakeRef<AccountInfo>();
};

TEST_F(SettingsOnTheServer, NotificationsAreSentOnCloseOnlyAfterATouch) {
  LoadSceneSource(kNoticeTab);
  const auto tab = ObjectNamed("Notices");
  EXPECT_TRUE(ComponentOn<Toggle>("Daily")->IsOn());
  EXPECT_FALSE(ComponentOn<Toggle>("Back")->IsOn());
  tab->SetActive(false);
  Settle();
  EXPECT_THAT(Updates(), IsEmpty());

  // Switched and switched back still counts as a change.
  tab->SetActive(true);
  ComponentOn<Toggle>("Solo")->SetOn(true);
  ComponentOn<Toggle>("Solo")->SetOn(false);
  tab->SetActive(false);
  Settle();
  ASSERT_EQ(Updates().size(), 1u);
  // The whole set goes out, untouched flags included, not just the toggle that was pressed.
  EXPECT_EQ(Updates()[0]["notification"], Json::Parse(R"({"enabled": true, "backToGame": false, "dailyAward": true,
      "soloTournamentBegin": false, "groupTournamentBegin": false, "gameEvents": true})"));

  // Reopened, it shows the account as the server has it, not what was sent.
  account->settings->notification = nullptr;
  tab->SetActive(true);
  // An account without notification settings shows On as off; the values sent above had enabled as
  // true.
  EXPECT_FALSE(ComponentOn<Toggle>("On")->IsOn());
}

TEST_F(SettingsOnTheServer, ALanguageIsSentOnlyWhenChosen) {
  Terms::SetLanguage("English");
  LoadSceneSource(
      "[{name: Languages, use: widgets/dropdown, components: [{SettingsSwitchLanguage: {dropDownLanguage: '@'}}]}]");
  const auto dropdown = ComponentOn<Dropdown>("Languages");
  EXPECT_THAT(dropdown->GetOptions(), ElementsAre("English", "Русский"));
  EXPECT_EQ(dropdown->GetValue(), 0);
  Settle();
  EXPECT_THAT(Updates(), IsEmpty());

  dropdown->SetValue(1);
  Settle();
  EXPECT_EQ(Terms::Language(), "Russian");
  ASSERT_EQ(Updates().size(), 1u);
  // The request carries the name that Terms uses, Russian, not the label that the dropdown shows.
  EXPECT_EQ(Updates()[0]["lang"], Json("Russian"));
  Terms::SetLanguage("English");
}

TEST_F(GameplayTab, TheAboutTextShowsOnEveryFourthPress) {
  std::vector<int> shownAt;
  int press = 0;
  Services::showModalMessage = [&](const String&) { shownAt.push_back(press); };
  const auto about = Spawn<AboutWindow>();
  // The loop counts in the outer press, which the callback reads by reference, so 4 and 8 are
  // recorded and not a stale 0.
  for (press = 1; press <= 8; ++press) about->OnCounterPressShow();
  EXPECT_THAT(shownAt, ElementsAre(4, 8));
  // The callback refers to locals of this test, so it must be gone before they are.
  Services::showModalMessage = nullptr;
}

}  // namespace
}  // namespace tarvil::shop_tools
