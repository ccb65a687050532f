/*
 * Checks shared components for sound, screen fitting and upgrade names in a stepped world. The
 * music tests change the shared settings, then watch volume and clip as time passes. The layout
 * tests build small scenes and compare scales and screen rectangles with values worked out from
 * the screen size.
 */
#include "core/components/screen_fitting.h"
#include "core/localization/mod_text_from_int_format.h"
#include "core/settings/saved_settings.h"
#include "core/sound/sfx_service.h"
#include "engine/assets/asset_library.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/rect_transform.h"
#include "scene_support/scene_source.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

using SharedComponents = WorldTest;

TEST_F(SharedComponents, MusicFadesOutBeforeTheNextFadesIn) {
  SavedSettings::Instance()->musicVolume = 0.8f;
  const auto sfx = Instantiate(LoadTemplate("core/sfx_service"))->GetComponent<SfxService>();
  const auto source = sfx->audioSource;
  const auto first = LoadAsset<AudioClip>("sounds/music");
  const auto second = LoadAsset<AudioClip>("sounds/reload");
  sfx->SwitchMusicSmooth(first);
  StepFor(0.25f);
  // Half of 0.8 after a quarter of a second, so a full fade takes about half a second.
  EXPECT_NEAR(source->GetVolume(), 0.4f, 0.05f);
  StepFor(0.4f);
  // Asking for the track already playing must not start a new fade, so the volume is still full
  // two steps later.
  sfx->SwitchMusicSmooth(first);
  Step(2);
  EXPECT_EQ(source->GetVolume(), 0.8f);

  sfx->SwitchMusicSmooth(second);
  StepFor(0.4f);
  // 0.4 seconds fall within the fade-out, so the old clip is still in place. The 0.8 seconds after
  // that cover the rest of it and the whole fade-in.
  EXPECT_EQ(source->GetClip(), first);
  StepFor(0.8f);
  EXPECT_EQ(source->GetClip(), second);
  EXPECT_EQ(source->GetVolume(), 0.8f);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SharedComponents, AnInterfaceSoundPlaysAtTheSoundVolumeWhateverTheMusicIs) {
  // The settings are shared by the whole process, so a copy is kept and put back at the end.
  const SavedSettings saved = *SavedSettings::Instance();
  SavedSettings::Instance()->musicVolume = 0.8f;
  SavedSettings::Instance()->soundVolume = 0.3f;
  const auto sfx = Instantiate(LoadTemplate("core/sfx_service"))->GetComponent<SfxService>();
  sfx->PlayMusicLoop(LoadAsset<AudioClip>("sounds/music"));
  std::vector<float> volumes;
  Audio::Get().played.Subscribe([&](const Ref<AudioClip>&, float volume) { volumes.push_back(volume); });
  sfx->OnButtonClickSound();
  // Changes the music volume between two clicks, both of which must still play at 0.3.
  sfx->UpdateMusicVolume(0.1f);
  sfx->OnButtonClickSound();
  EXPECT_EQ(volumes, (std::vector{0.3f, 0.3f}));
  *SavedSettings::Instance() = saved;
}

TEST_F(SharedComponents, AFitterShrinksWithItsParentAndNeverGrows) {
  LoadSceneSource(R"(
- name: Parent
  rect: {size: 400}
  children: [{name: Child, rect: {size: 200}, components: [RationFitterScale]}])");
  EXPECT_EQ(ObjectNamed("Child")->GetLocalScale().x, 1);
  ComponentOn<RectTransform>("Parent")->SetSize({100, 150});
  // The width allows 100 / 200 = 0.5 and the height 150 / 200 = 0.75, and the smaller one is used.
  // At the parent's first size the ratio was 2, yet the scale stayed 1.
  EXPECT_EQ(ObjectNamed("Child")->GetLocalScale().x, 0.5f);
}

TEST_F(SharedComponents, OnlyAScreenWiderThanTwoToOneNarrowsTheCameraAndTheControlsOverIt) {
  // 2160 / 1080 is exactly two to one and keeps the full width, while 2340 / 1080 is about 2.17
  // and leaves 0.95 of it.
  for (const auto& [width, share] : {std::pair{2160, 1.0f}, {2340, 0.95f}}) {
    SCOPED_TRACE(width);
    Screen::SetSize(width, 1080);
    const auto camera = Spawn<Camera>();
    camera->sceneObject->AddComponent<CameraSafeArea>();
    EXPECT_EQ(camera->viewport.size.x, share);

    // The scene from the first round is still loaded in the second, so the width keeps the names
    // apart.
    const std::string controls = "Controls" + std::to_string(width);
    LoadSceneSource(R"(
- name: Screen
  rect: {}
  components: [Canvas]
  children:
    - name: )" + controls +
                    R"(
      rect: {anchor: fill-bottom, size: [0, 200]}
      components: [RectSafeArea])");
    Step();
    const Rect onScreen = ComponentOn<RectTransform>(controls)->ScreenRect();
    EXPECT_NEAR(onScreen.min.x, camera->viewport.min.x * width, 0.5);
    EXPECT_NEAR(onScreen.Max().x, camera->viewport.Max().x * width, 0.5);
    // Only the width is narrowed: the height stays 200 units, which at 1080 pixels for 720 units
    // makes 300 pixels.
    EXPECT_NEAR(onScreen.size.y, 200 * 1080 / 720.0, 0.5);
  }
}

TEST_F(SharedComponents, FiveUpgradesMakeAVersion) {
  // Both numbers count from one: 4 / 5 is 0 and 4 % 5 is 4, giving v1 mod 5, while 5 gives 1 and
  // 0, so v2 mod 1.
  EXPECT_EQ(ModTextFromIntFormat::GetModTextFromInt("SVK", 4), "SVK v1 mod 5");
  EXPECT_EQ(ModTextFromIntFormat::GetModTextFromInt("SVK", 5), "SVK v2 mod 1");
}

}  // namespace
}  // namespace tarvil
