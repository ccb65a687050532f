/*
 * Runs the real scene dispatcher through focus changes, back steps, failed loads and a game scene
 * load, and checks which scenes stay loaded and which one can be played. The fixture builds four
 * tiny scenes in memory, registers the dispatcher as a service and starts a test on Home with the
 * listed scenes preloaded. A test asks for a change directly or through a button component, steps
 * the world until the change is over, then reads the world and the back stack. The screens write
 * their enter and exit hooks into one shared list.
 */
#include <gmock/gmock.h>

#include "core/services/service_templates.h"
#include "core/settings/saved_settings.h"
#include "engine/assets/asset_library.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/input_system.h"
#include "network_support/network_test.h"
#include "pack/package.h"
#include "scene_support/scene_source.h"
#include "ui/scenes/preload_scene_base.h"
#include "ui/scenes/preload_scene_dispatcher.h"
#include "ui/scenes/scene_buttons.h"

namespace tarvil::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::vector<std::string> hooks;

struct TestScreen : PreloadSceneBase {
  void OnEnterPreloadScene() override { hooks.push_back("enter " + sceneObject->name); }
  void OnExitPreloadScene() override { hooks.push_back("exit " + sceneObject->name); }
};

TARVIL_REFLECT(TestScreen, PreloadSceneBase) {}

/// The real dispatcher and transitions, over the screens Home, Store and Bag, and the unlisted Arena.
class Dispatcher : public NetworkTest {
 protected:
  Dispatcher() {
    const auto screens = std::make_shared<pack::Package>();
    for (const std::string name : {"Home", "Store", "Bag", "Arena"}) {
      // The root object carries the scene's name, which lets the helpers below read scene names
      // off the objects that hold a TestScreen.
      const Json root = {{"name", name}, {"components", Json::Array{Json{{"TestScreen", nullptr}}}}};
      screens->Add(name + ".scene", "", Json{{"objects", Json::Array{root}}});
    }
    AssetLibrary::Get().AddBundle("screens", screens);

    Services::Add(ServiceTemplates::CreateServiceFromTemplate<PreloadSceneDispatcher>());
    Scenes().sceneErrorAfter = {"Home"};
    Scenes().listPreloadScenes = MakeRef<RefListScenes>();
    Scenes().listPreloadScenes->listScenesRelease = MakeRef<ListScenes>();
    // Home is the one item with its flag set, and it is the listed scene that stays when
    // unloadNotImportantScenes drops Store and Bag.
    Scenes().listPreloadScenes->listScenesRelease->sceneItems = {{"Home", true}, {"Store"}, {"Bag"}};
    SavedSettings::Instance()->keepAllScenesInMemory = false;

    LoadSceneSource("- name: Splash", "Splash");
    // Splash goes with this first change. Clearing the hooks afterwards leaves a test with just
    // the entries that it causes itself.
    Focus("Home", {.unloadCurrentScene = true});
    hooks.clear();
  }

  void Finish() { StepFor(3); }
  void Focus(const String& name, FocusOptions options = {}) {
    Scenes().SetSceneFocus(name, options);
    Finish();
  }

  std::vector<std::string> Screens(Search search) const {
    std::vector<std::string> names;
    for (const auto& screen : world.FindComponents<TestScreen>(search)) names.push_back(screen->sceneObject->name);
    return names;
  }
  // Counts preloaded scenes that are hidden too, so it tells what is in memory, while an
  // ActiveOnly search tells what is on show.
  std::vector<std::string> Loaded() const { return Screens(Search::IncludeInactive); }

  // The last two checks catch a transition that ended badly: a cover left behind would still be
  // hit at that point, and a block left on would swallow input.
  void ExpectPlayable(const std::string& name) {
    EXPECT_EQ(Scenes().GetActiveSceneName(), name);
    EXPECT_THAT(Screens(Search::ActiveOnly), ElementsAre(name));
    EXPECT_FALSE(InputSystem::Get().IsBlocked());
    EXPECT_FALSE(InputSystem::Get().HitTest({100, 100}));
  }
};

TEST_F(Dispatcher, PreloadsItsScreensHiddenAndWalksTheBackStack) {
  EXPECT_THAT(Loaded(), ElementsAre("Bag", "Store", "Home"));
  ExpectPlayable("Home");

  Focus("Store", {.addCurrentSceneToStack = true});
  Focus("Bag", {.addCurrentSceneToStack = true});
  const auto back = Spawn<LoadSceneUi>();
  back->sceneObject->MakePersistent();
  back->back = true;
  back->sceneLoad = {"Bag"};
  // The stack holds Home and Store while Bag is shown. Two calls go back to Store and then Home;
  // the third finds the stack empty and falls back on sceneLoad, which is Bag.
  for (const char* expected : {"Store", "Home", "Bag"}) {
    back->Call();
    Finish();
    ExpectPlayable(expected);
  }
  // The old screen is told to leave before the new one is told to enter. The list is cut to four
  // entries because the back steps add more.
  EXPECT_THAT(std::vector(hooks.begin(), hooks.begin() + 4),
              ElementsAre("exit Home", "enter Store", "exit Store", "enter Bag"));
}

TEST_F(Dispatcher, SceneButtonsPassOnTheirFlagsAndAnswerOnlyTheButtonTheyAreJoinedTo) {
  const auto toStore = Spawn<LoadSceneUi>();
  toStore->sceneObject->MakePersistent();
  toStore->sceneLoad = {"Store"};
  toStore->clearBackStackAfterLoad = true;
  toStore->Call();
  Finish();
  ExpectPlayable("Store");
  EXPECT_THAT(Scenes().GetStackScenes(), IsEmpty()) << "Home was stacked, then the stack emptied";

  // Asked again for the scene it is on, it stacks that scene unless told not to.
  toStore->clearBackStackAfterLoad = false;
  toStore->dotLoadIfSceneInFocus = true;
  toStore->Call();
  Finish();
  EXPECT_THAT(Scenes().GetStackScenes(), IsEmpty());
  toStore->dotLoadIfSceneInFocus = false;
  toStore->Call();
  Finish();
  EXPECT_THAT(Scenes().GetStackScenes(), ElementsAre("Store"));

  // Another scene than its own is focused with its own flags.
  const auto leave = Spawn<SceneManagerUI>();
  leave->sceneObject->MakePersistent();
  leave->sceneToLoad = {"Home"};
  leave->addCurrentSceneToStack = true;
  leave->unloadNotImportantScenes = true;
  // The argument wins over sceneToLoad, yet the flags set on the component still apply: Store is
  // stacked once more and then unloaded.
  leave->LoadScene("Bag");
  Finish();
  ExpectPlayable("Bag");
  EXPECT_THAT(Loaded(), UnorderedElementsAre("Home", "Bag"));
  // An entry outlives its scene: Store is on the stack twice although it is no longer loaded.
  EXPECT_THAT(Scenes().GetStackScenes(), ElementsAre("Store", "Store"));

  // Only a component told to listens to the button on its object.
  for (const bool joined : {false, true}) {
    // The unjoined pass goes first because it has to leave Bag on show; the joined pass then makes
    // a visible change to Home.
    SCOPED_TRACE(joined);
    const auto button = Spawn<Button>();
    button->sceneObject->MakePersistent();
    const auto home = button->sceneObject->AddComponent<SceneManagerUI>();
    home->sceneToLoad = {"Home"};
    home->autoConnectToButton = joined;
    // Gives the new component a frame to hook itself to the button before the click.
    Step();
    button->Click();
    Finish();
    ExpectPlayable(joined ? "Home" : "Bag");
  }
}

TEST_F(Dispatcher, UnloadsByItsRulesAndReloadsATargetThatItUnloads) {
  Focus("Arena", {.unloadNotImportantScenes = true});
  EXPECT_THAT(Loaded(), ElementsAre("Home", "Arena"));

  // Both Arenas have the same name, so the old handle turning false is what tells a real reload
  // from a scene that was left in place.
  const auto firstArena = world.ActiveScene();
  Focus("Arena", {.unloadCurrentScene = true});
  EXPECT_FALSE(firstArena);
  ExpectPlayable("Arena");
}

TEST_F(Dispatcher, NeverLeavesThePlayerWithoutAScreenOrInput) {
  Focus("Nowhere");
  ExpectPlayable("Home");

  // Three frames leave the change half done, so the hit test sees the transition's cover. The
  // second request for Arena then arrives in mid-change and must not load it twice, which would
  // show as a fifth name.
  Scenes().SetSceneFocus("Arena");
  Step(3);
  EXPECT_TRUE(InputSystem::Get().HitTest({100, 100})) << "the transition lets taps through";
  Focus("Arena");
  EXPECT_THAT(Loaded(), UnorderedElementsAre("Home", "Store", "Bag", "Arena"));
  ExpectPlayable("Arena");

  // The current scene is given up for one that cannot load, so the way out is sceneErrorAfter,
  // Home. The further wait leaves time for that second change.
  Focus("Nowhere", {.unloadCurrentScene = true});
  Finish();
  ExpectPlayable("Home");

  Scenes().LoadGameScene("Nowhere");
  Finish();
  ExpectPlayable("Home");
}

TEST_F(Dispatcher, LoadsALocationBehindTheLoadingScreenAndThenIgnoresReconnects) {
  Connect();
  // Connecting enters the hidden preloaded screens as well as the one on show. The order among
  // them is left open.
  EXPECT_THAT(hooks, UnorderedElementsAre("enter Home", "enter Store", "enter Bag"));

  Scenes().LoadGameScene("Arena");
  Step(6);
  EXPECT_TRUE(ObjectNamed("LoadingView")->IsActiveInHierarchy());
  // A back request made while the loading screen is up is dropped: Arena still comes up, and Store
  // is not even loaded any more.
  Scenes().Back("Store");
  Finish();
  EXPECT_THAT(Loaded(), ElementsAre("Home", "Arena"));
  ExpectPlayable("Arena");

  hooks.clear();
  Connect();
  EXPECT_THAT(hooks, ElementsAre());
}

}  // namespace
}  // namespace tarvil::ui
