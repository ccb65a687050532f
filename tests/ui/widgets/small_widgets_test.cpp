/*
 * Checks a set of small widgets whose behaviour depends mostly on time, language or taps: a
 * loader, a slideshow, flashes, localized links and pictures, a menu bar and a showcase camera.
 * Each test sets up its own widgets, lets a chosen number of frames or seconds pass, and looks at
 * the state in between as well as at the end. The waits are tied to the durations of the widgets,
 * so changing one means working out the other again.
 */
#include "engine/assets/terms.h"
#include "engine/platform/outside/link_opener.h"
#include "support/log_capture.h"
#include "toolkit/toolkit_test.h"
#include "ui/showcase/move_camera_to_object.h"
#include "ui/widgets/backgrounds.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/flashes.h"
#include "ui/widgets/loader_animation.h"
#include "ui/widgets/setters.h"

namespace tarvil::ui {
namespace {

using testing::ElementsAre;
using SmallWidgets = ToolkitTest;

TEST_F(SmallWidgets, ALoaderSlowsInEachRoundButNotFromUseToUse) {
  const auto loader = Spawn<LoaderAnimation>();
  float longestPause = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    longestPause = std::max(longestPause, loader->speedTime);
  }
  EXPECT_NEAR(longestPause, 0.18, 0.001);

  while (loader->speedTime < 0.1f) Step();
  loader->sceneObject->Hide();
  EXPECT_NEAR(loader->speedTime, 0.03, 0.001);
}

TEST_F(SmallWidgets, ASlideshowFadesThroughItsPicturesAndIgnoresAnEmptyCollection) {
  Show(R"(
  - {name: Slides, use: ui/slideshow, wait: 1, fade: 1}
  - {name: None, components: [ImagesCollection]}
  - {name: Two, components: [{ImagesCollection: {images: [battle/pictures/kill, battle/pictures/compass]}}]})");
  const auto slides = ComponentOn<ImageEffectTranslation>("Slides");
  slides->ShowImages(ComponentOn<ImagesCollection>("Two"));
  // The empty collection comes second, so the pictures of Two must go on running instead of being
  // replaced.
  slides->ShowImages(ComponentOn<ImagesCollection>("None"));
  StepFor(1.5f);
  EXPECT_EQ(slides->imageFront->GetSprite()->name, "kill");
  EXPECT_EQ(slides->imageBack->GetSprite()->name, "compass");
  // One second of waiting and half of the one-second fade have passed, so the front picture is
  // half gone over the next one.
  EXPECT_NEAR(slides->imageFront->GetAlpha(), 0.5, 0.05);
  StepFor(2);
  // At 3.5 seconds the second picture is fading in turn, and the one behind it is the first again.
  EXPECT_EQ(slides->imageBack->GetSprite()->name, "kill");
}

TEST_F(SmallWidgets, FlashesEndByThemselves) {
  Show(R"(
  - {name: Marker, components: [{Image: {color: "#FFFFFF80"}}, {Fade: {speed: 20}}]}
  - {name: Flash, components: [EnabelTriger]}
  - {name: Notice, children: [{name: Fuse, components: [{DestroyThisObject: {timeDie: 0.9}}]}]})");
  const auto notice = ObjectNamed("Notice");
  StepFor(0.7f);
  // Both are still there at 0.7 seconds and both gone at 1.0. The fuse sits on a child, yet it
  // takes the whole Notice with it.
  EXPECT_TRUE(notice && ObjectNamed("Flash")->IsActiveSelf());
  StepFor(0.3f);
  EXPECT_FALSE(notice || ObjectNamed("Flash")->IsActiveSelf());
  EXPECT_LT(ComponentOn<Image>("Marker")->GetAlpha(), 0.001);
  ComponentOn<Fade>("Marker")->Hitmark();
  // The flash returns to the alpha the image was given, 0x80 of 0xFF or about 0.5, and not to
  // full.
  EXPECT_NEAR(ComponentOn<Image>("Marker")->GetAlpha(), 0.5, 0.01);
}

TEST_F(SmallWidgets, ALinkIsOpenedInThePlayersLanguage) {
  // The recorder takes the place of the opener before the link is used, so the test reads the
  // address instead of leaving the program.
  auto& opener = LinkOpener::Use<RecordingLinkOpener>();
  Terms::Define("Links/rules", {"https://example.com/en", "https://example.com/ru"});
  Terms::SetLanguage("Russian");
  const auto link = Spawn<OpenURLFromLocalize>();
  link->urlOpen = "Links/rules";
  link->OpenFromLocalize();
  EXPECT_THAT(opener.links, ElementsAre("https://example.com/ru"));
}

TEST_F(SmallWidgets, APictureWithWordsFollowsTheLanguageAndKeepsOnRepeating) {
  Terms::SetLanguage("English");
  Show(R"(
  - name: Strip
    rect: {size: [200, 20]}
    components:
      - RawImage: {texture: battle/pictures/compass}
      - LocalizedTexture: {textures: [battle/pictures/compass, battle/pictures/compass_ru]})");
  const auto strip = ComponentOn<RawImage>("Strip");
  const Ref<Texture> latin = strip->GetTexture();
  latin->wrap = TextureWrap::Repeat;
  Terms::SetLanguage("Russian");
  // An assertion that ends the test, because with the same texture still in place the wrap check
  // below would prove nothing.
  ASSERT_NE(strip->GetTexture(), latin);
  EXPECT_EQ(strip->GetTexture()->wrap, TextureWrap::Repeat);
  Terms::SetLanguage("English");
  EXPECT_EQ(strip->GetTexture(), latin);
}

TEST_F(SmallWidgets, AMenuBarIsDeafAtFirstAndWhileItsHighlightSlides) {
  Show(R"(
  - name: Bar
    components: [{SelectBtnsAnimation: {btn: ["@A", "@B"], selectEffect: "@Glow", ScreenName: "@Name", exception: -1}}]
    children:
      - {name: Glow, rect: {size: 10}}
      - {name: Name, use: widgets/label}
      - {name: A, rect: {size: 80}, components: [Button], children: [{name: L, use: widgets/label, text: Home}, {name: I, use: widgets/icon}]}
      - {name: B, rect: {at: [300, 0], size: 80}, components: [Button], children: [{name: L, use: widgets/label, text: Shop}, {name: I, use: widgets/icon}]})");
  Tap("B");
  StepFor(1.1f);
  // The tap made before the bar was ready is dropped, not saved for later: after 1.1 seconds the
  // highlight is still on A.
  EXPECT_EQ(Middle("Glow"), Middle("A"));
  Tap("B");
  Step(10);
  // Ten frames into the slide to B this tap is ignored, so the highlight goes on to B and the name
  // stays Shop.
  Tap("A");
  Step(25);
  EXPECT_NEAR(Middle("Glow").x, Middle("B").x, 0.1);
  EXPECT_EQ(ComponentOn<Text>("Name")->GetText(), "Shop");
  Tap("A");
  EXPECT_EQ(ComponentOn<Text>("Name")->GetText(), "Home");

  // Hidden in mid-slide, it takes presses again when it is back.
  const auto bar = ObjectNamed("Bar");
  // The tap on A has just started a slide. If its busy state outlived the hiding, the bar would
  // stay deaf to the tap on B.
  bar->Hide();
  bar->Show();
  Step();
  Tap("B");
  EXPECT_EQ(ComponentOn<Text>("Name")->GetText(), "Shop");
}

TEST_F(SmallWidgets, AShowcaseCameraFliesFromStandToStand) {
  const LogCapture log;
  Show(R"(
  - {name: Name, use: widgets/label}
  - {name: Damage, use: widgets/slider, max: 20, value: 20, components: [{SliderAnimaton: {statsSlider: ["@"], stats: [0]}}]})");
  // This one has no objects to show. It has to come after the log capture, which must hold its
  // message below, though not as an error.
  Spawn<MoveCameraToObject>("Idle");
  const auto camera = Spawn<MoveCameraToObject>();
  camera->objects = camera->objectsSpown = {SceneObject::Create("Kestrel"), SceneObject::Create("Tundra")};
  camera->objects[1]->SetPosition({100, 0, 0});
  camera->displayObjectName = ComponentOn<Text>("Name");
  camera->sliderAnimaton = ComponentOn<SliderAnimaton>("Damage");
  Step(5);
  camera->NextObject();
  StepFor(1);
  // The first stand is at the origin, so this position is the camera's offset from a stand; the
  // second stand, 100 further along x, gives 105.
  EXPECT_EQ(camera->sceneObject->GetPosition(), Vector3(5, 9, -2));

  camera->PreviousObject();
  StepFor(1);
  EXPECT_EQ(camera->sceneObject->GetPosition(), Vector3(105, 9, -2));
  EXPECT_EQ(camera->sceneObject->GetRotation(), camera->rotationCamera);
  EXPECT_EQ(ComponentOn<Text>("Name")->GetText(), "Tundra");
  // The slider began at 20 and has to reach the current statistic within the flight.
  EXPECT_EQ(ComponentOn<Slider>("Damage")->GetValue(), camera->sliderAnimaton->stats[0]);
  EXPECT_TRUE(log.Contains("you must specify them in Objects."));
  EXPECT_THAT(log.Errors(), ElementsAre());
}

}  // namespace
}  // namespace tarvil::ui
