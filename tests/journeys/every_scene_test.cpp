#include <filesystem>

#include <gmock/gmock.h>

#include "engine/assets/archive.h"
#include "engine/assets/scene_loader.h"
#include "engine/base/data/files.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/rect_transform.h"
#include "journeys/journey.h"
#include "support/log_capture.h"
#include "ui/scenes/preload_scene_dispatcher.h"
#include "ui/windows/modal_question_window.h"
#include "ui/windows/modal_window.h"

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
  // What goes wrong as the screens are taken down counts too.
  Quit();
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

/// The windows of one scene that sit in something smaller than the screen.
template <typename Window>
std::vector<std::string> WindowsInARoom(const std::string& scene) {
  const Rect screen{Vector2(0), Screen::Size()};
  std::vector<std::string> found;
  for (const Handle<Window>& window : World::Current().FindComponents<Window>(Search::IncludeInactive)) {
    const Handle<SceneObject> holder = window->sceneObject->GetParent();
    // One inside another window that is hidden has not been laid out; that window is checked itself.
    if (!holder || !holder->IsActiveInHierarchy() || window->sceneObject->GetScene()->name != scene) continue;
    const Rect room = RectTransform::Of(holder)->ScreenRect();
    if (room.min != screen.min || room.size != screen.size) found.push_back(window->sceneObject->name);
  }
  return found;
}

TEST_F(EveryScene, EachScreensWindowsDimTheWholeScreen) {
  // A window fills what it sits in: one put under a screen's bar would leave the bar lit and pressable, and a tall one
  // would run off the screen.
  SignUp();
  for (const std::string& name : Screens()) {
    SCOPED_TRACE(name);
    ui::Scenes().SetSceneFocus(name);
    player->WaitUntil([&] { return ui::PreloadSceneDispatcher::IsSceneInFocus(name); }, name + " in focus");
    EXPECT_THAT(WindowsInARoom<ui::ModalWindow>(name), testing::IsEmpty());
    EXPECT_THAT(WindowsInARoom<ui::ModalQuestionWindow>(name), testing::IsEmpty());
  }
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
    Quit();
    const auto found = intended.find(name);
    EXPECT_THAT(log.Errors(), testing::UnorderedElementsAreArray(found != intended.end() ? found->second
                                                                                         : std::vector<std::string>()));
  }
}

/// The scenes of every bundle, those that ship with the game and those that the server offers.
std::set<std::string> BundledScenes() {
  std::set<std::string> names;
  for (const Path& folder : {ProgramFolder() / "data/AssetBundles", ProgramFolder() / "server-content/Android"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      // A bundle's file has no extension; the lists and pictures beside it have one.
      if (!file.is_regular_file() || file.path().has_extension()) continue;
      const auto bundle = Archive::Open(file.path());
      for (const std::string& entry : bundle->Entries()) {
        if (EntryExtension(entry) == ".scene") names.emplace(EntryStem(entry));
      }
    }
  }
  return names;
}

TEST(EverySceneFile, IsOpenedByAJourney) {
  // The game's own scenes are opened above; a bundle's scene is a location, which the battle journeys enter, so a new
  // one must join their list.
  EXPECT_THAT(BundledScenes(), testing::UnorderedElementsAreArray(kLocations));
}

}  // namespace
}  // namespace tarvil
