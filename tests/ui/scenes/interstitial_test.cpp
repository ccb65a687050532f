/*
 * Checks the interstitial loading scene, which replaces one scene by another and may keep the old
 * one switched off in memory. The request travels through static fields of LoadScene, which are
 * filled in before the loading scene is loaded. The tests then compare the names of the scenes
 * left in the world, in their order.
 */
#include <gmock/gmock.h>

#include "scene_support/scene_source.h"
#include "support/log_capture.h"
#include "support/world_test.h"
#include "ui/scenes/interstitial/load_scene.h"

namespace tarvil::ui {
namespace {

// A reference such as "@Eye" points a field at another object of the scene, and a bare "@" at the
// object itself.
constexpr auto kLoadingScene = R"(
- name: Loading
  use: widgets/screen
  components:
    - LoadScene: {loadCamera: "@Eye", background: "@Curtain", backgroundImage: "@Poster", progressLine: "@Bar", labelPercentsProgress: "@Percent"}
  children:
    - {name: Eye, components: [Camera]}
    - {name: Poster}
    - {name: Bar, use: widgets/progress, components: [{ProgressLine: {imageProgress: "@Fill"}}]}
    - {name: Percent, use: widgets/figure}
    - {name: Curtain, components: [{Background: {animationBackground: "@"}}, AnimationToTimeMassive]}
)";

constexpr auto kKeptScene = R"(
- name: Map
  components: [Map3dUploadScene, {DontUploadSceneController: {sceneAction: "@"}}]
)";

class Interstitial : public WorldTest {
 protected:
  /// The scenes that are loaded after the change.
  std::vector<String> Change(std::string_view from, String to, bool atOnce) {
    LoadScene::activeScene = world.FindScene(from);
    LoadScene::nameLoadScene = std::move(to);
    LoadScene::dontUseLoadScene = atOnce;
    // Raised here, before the loading scene exists, because the wait below ends when it drops;
    // otherwise the wait could end before the work began.
    LoadScene::inWork = true;
    LoadSceneSource(kLoadingScene, "LoadingScene");
    EXPECT_TRUE(StepUntil([&] { return !LoadScene::inWork && !world.FindScene("LoadingScene"); }));
    return world.Scenes().Select([](const Handle<Scene>& scene) { return scene->name; }).ToVector();
  }
};

TEST_F(Interstitial, AKeptSceneIsSwitchedOffAndOnWhileOthersAreUnloaded) {
  using testing::ElementsAre;
  const LogCapture log;
  LoadSceneSource(kKeptScene, "Map");
  const auto map = ObjectNamed("Map");
  // Leaving Map without the atOnce flag keeps it, switched off, and coming back finds it by either
  // route while Gallery is unloaded.
  for (const bool atOnce : {false, true}) {
    EXPECT_THAT(Change("Map", "Gallery", false), ElementsAre("Map", "Gallery"));
    EXPECT_EQ(world.ActiveScene()->name, "Gallery");
    EXPECT_FALSE(map->IsActiveSelf());

    EXPECT_THAT(Change("Gallery", "Map", atOnce), ElementsAre("Map"));
    EXPECT_TRUE(map->IsActiveSelf());
  }
  // Leaving with the flag set drops even a scene that asks to be kept.
  EXPECT_THAT(Change("Map", "Gallery", true), ElementsAre("Gallery"));
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(Interstitial, AKeptSceneThatWasUnloadedElsewhereIsKeptAgainWhenItComesBack) {
  using testing::ElementsAre;
  LoadSceneSource(kKeptScene, "Map");
  EXPECT_THAT(Change("Map", "Gallery", true), ElementsAre("Gallery"));
  const auto map = LoadSceneSource(kKeptScene, "Map")->RootObjects().First();
  // Gallery stays because the scene being left is Map, not Gallery. Map is listed after it since
  // this copy was loaded later, and the earlier unloading must not stop the new copy from being
  // kept.
  EXPECT_THAT(Change("Map", "WidgetGallery", false), ElementsAre("Gallery", "Map", "WidgetGallery"));
  EXPECT_FALSE(map->IsActiveSelf());
}

}  // namespace
}  // namespace tarvil::ui
