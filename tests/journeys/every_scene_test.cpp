#include <gmock/gmock.h>

#include "engine/assets/archive.h"
#include "engine/assets/scene_loader.h"
#include "journeys/journey.h"
#include "support/log_capture.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil {
namespace {

using EveryScene = Journey;

/// The screens that the menu leads to, which only a signed-in player sees.
std::set<std::string> Screens() {
  std::set<std::string> names;
  for (const ui::SceneItem& item : ui::Scenes().listPreloadScenes->GetListScenes()->sceneItems) {
    names.insert(item.sceneName);
  }
  return names;
}

TEST_F(EveryScene, EachScreenOpensForASignedInPlayerWithNoErrorLogged) {
  const LogCapture log;
  SignUp();
  for (const std::string& name : Screens()) {
    SCOPED_TRACE(name);
    ui::Scenes().SetSceneFocus(name);
    player->WaitUntil([&] { return ui::PreloadSceneDispatcher::IsSceneInFocus(name); }, name + " in focus");
    player->Sleep(1);
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(EveryScene, EveryOtherSceneOpensOnItsOwnWithNoErrorButTheIntendedOnes) {
  // The bench that shows how a worker's failures are reported, and the interstitial loading scene, which has been given
  // no scene to load.
  const std::map<std::string, std::vector<std::string>> intended = {
      {"WorkerBench", {"logic_error: Asset not found", "runtime_error: Exception in ExceptionTest"}},
      {"LoadingScene", {"Scene  is neither in the game nor in an open bundle."}}};
  Launch({.scene = "TextBench"});
  const std::set<std::string> screens = Screens();
  const List<String> paths = SceneLoader::BuildList();
  ASSERT_GT(paths.Count(), 30);
  for (const String& path : paths) {
    const std::string name(EntryStem(path));
    if (screens.contains(name)) continue;
    SCOPED_TRACE(name);
    const LogCapture log;
    Launch({.scene = name});
    player->Sleep(1);
    const auto found = intended.find(name);
    EXPECT_THAT(log.Errors(), testing::UnorderedElementsAreArray(found != intended.end() ? found->second
                                                                                         : std::vector<std::string>()));
  }
}

}  // namespace
}  // namespace tarvil
