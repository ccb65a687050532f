/*
 * Checks that the developer panel, the debug switch and the settings view all work on one saved
 * settings record. The fixture stores a fresh record and counts each later save through a
 * subscription. The tests build small scenes from YAML, step once so that the components fill
 * themselves, then move the controls and read the record back with Load. Changing a field of the
 * instance directly is not counted as a save, so a test can prepare values without disturbing the
 * count.
 */
#include <gmock/gmock.h>

#include "core/settings/saved_settings.h"
#include "scene_support/scene_source.h"
#include "shop_tools/developer/debug_mode_ui.h"
#include "shop_tools/settings/settings_main.h"
#include "support/world_test.h"

namespace tarvil::shop_tools {
namespace {

using testing::ElementsAre;

struct Developer : WorldTest {
  Developer() {
    // A new record replaces whatever an earlier test stored, so each test starts from the default
    // values.
    SavedSettings::Save(MakeRef<SavedSettings>());
    subscription = SavedSettings::InstanceProp().Subscribe([this](const Ref<SavedSettings>&) { ++saves; });
    // Cleared after subscribing, so that a call made during the subscription itself does not
    // count.
    saves = 0;
  }
  // The handler captures this fixture, so it must be gone before the fixture is.
  ~Developer() override { subscription.Dispose(); }
  static Handle<Slider> SliderOf(std::string_view field) {
    // A slider is searched for below the object named after its field, whereas the tests find a
    // toggle on that object itself.
    return ObjectNamed(field)->GetComponentInChildren<Slider>();
  }

  int saves = 0;
  Subscription subscription;
};

// The items root "@" is the panel's own object, which is why the test finds the rows among the
// children of Panel.
constexpr const char* kPanel = R"(
- name: Panel
  components:
    - SettingsDeveloperModeUI:
        itemsRoot: "@"
        toggleTemplate: shop_tools/developer/dev_toggle
        sliderTemplate: shop_tools/developer/dev_slider
)";

TEST_F(Developer, ThePanelShowsTheSettingsAndSavesOnlyWhatIsChanged) {
  SavedSettings::Instance()->keepAllScenesInMemory = true;
  SavedSettings::Instance()->sceneTransitionOutTime = 1.5f;
  LoadSceneSource(kPanel);
  Step();
  std::vector<std::string> names;
  for (const auto& child : ObjectNamed("Panel")->Children()) names.emplace_back(child->name);
  EXPECT_THAT(names,
              ElementsAre("useDynamicResolution", "preloadAllScenes", "keepAllScenesInMemory", "alwaysUnloadScenes",
                          "smoothTransitionBetweenActiveScenes", "sceneTransitionInTime", "sceneTransitionOutTime",
                          "sceneTransitionInPauseTime", "sceneTransitionOutPauseTime"));
  EXPECT_TRUE(ComponentOn<Toggle>("keepAllScenesInMemory")->IsOn());
  EXPECT_FALSE(ComponentOn<Toggle>("alwaysUnloadScenes")->IsOn());
  EXPECT_FLOAT_EQ(SliderOf("sceneTransitionOutTime")->GetValue(), 1.5f);
  // Filling the controls from the record must not look like a change by the user.
  EXPECT_EQ(saves, 0);

  SliderOf("sceneTransitionInPauseTime")->SetValue(2);
  ComponentOn<Toggle>("alwaysUnloadScenes")->SetOn(true);
  // One save for each of the two controls changed.
  EXPECT_EQ(saves, 2);
  const auto stored = SavedSettings::Load();
  EXPECT_FLOAT_EQ(stored->sceneTransitionInPauseTime, 2);
  EXPECT_TRUE(stored->alwaysUnloadScenes);
}

TEST_F(Developer, AStoredTimeBelowItsRangeIsShownAtTheSlidersMinimum) {
  SavedSettings::Instance()->sceneTransitionInTime = 0.1f;
  LoadSceneSource(kPanel);
  Step();
  EXPECT_FLOAT_EQ(SliderOf("sceneTransitionInTime")->GetValue(), 0.25f);
  SliderOf("sceneTransitionInTime")->SetValue(0.3f);
  // The step to 0.3 makes this a real change: 0.1 is held at the minimum, 0.25, which differs from
  // 0.3 and is therefore stored.
  SliderOf("sceneTransitionInTime")->SetValue(0.1f);
  EXPECT_FLOAT_EQ(SavedSettings::Load()->sceneTransitionInTime, 0.25f);
}

// The developer switch and the settings screen's view of the record follow each other through the saved record.
TEST_F(Developer, TheDebugSwitchSavesEachInversionAndEveryViewFollows) {
  LoadSceneSource(R"(
- name: Switch
  components: [{DebugModeUI: {onDebug: "@Flag:Toggle.SetOnWithoutNotify"}}]
- name: View
  components: [{SavedSettingsUI: {settings: {debug: "@Mirror:Toggle.SetOnWithoutNotify"}}}]
- {name: Flag, use: widgets/toggle}
- {name: Mirror, use: widgets/toggle}
)");
  Step();
  const auto flag = ComponentOn<DebugModeUI>("Switch");
  EXPECT_FALSE(ComponentOn<Toggle>("Flag")->IsOn());
  // Only the saves made by the switch from here on are counted.
  saves = 0;

  flag->SetDebug(false);
  // Debug is already false, and setting the value it has saves nothing.
  EXPECT_EQ(saves, 0);
  flag->SwitchDebugMode();
  EXPECT_TRUE(SavedSettings::Load()->debug);
  EXPECT_TRUE(ComponentOn<Toggle>("Flag")->IsOn());
  EXPECT_TRUE(ComponentOn<Toggle>("Mirror")->IsOn());
  flag->SwitchDebugMode();
  // Two inversions, two saves: false to true and back, which leaves debug off for the last part.
  EXPECT_EQ(saves, 2);
  EXPECT_FALSE(SavedSettings::Load()->debug);
  EXPECT_FALSE(ComponentOn<Toggle>("Mirror")->IsOn());

  // Switched from the settings screen's side, the developer switch follows.
  ComponentOn<SavedSettingsUI>("View")->SwitchDebug();
  EXPECT_TRUE(flag->GetDebug());
  EXPECT_TRUE(ComponentOn<Toggle>("Flag")->IsOn());
  EXPECT_TRUE(SavedSettings::Load()->debug);
}

}  // namespace
}  // namespace tarvil::shop_tools
