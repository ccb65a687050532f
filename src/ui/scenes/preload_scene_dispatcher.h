#pragma once

#include "core/services/service.h"
#include "engine/async/task.h"
#include "engine/base/core/event.h"
#include "engine/scene/scene.h"
#include "ui/scenes/scene_lists.h"

namespace tarvil::ui {

class IAsyncAction;
class LoadingSceneUi;
class PreloadSceneBase;

/// How a focus change treats the scenes that it leaves.
struct FocusOptions {
  bool addCurrentSceneToStack = false;
  bool unloadCurrentScene = false;
  bool unloadNotImportantScenes = false;
};

/// Every change of screen goes through here. Several scenes stay loaded, and one of them, the active scene, is in
/// focus; the dispatcher decides which to preload, keep or unload, plays the transition, and keeps the back stack.
class PreloadSceneDispatcher : public Component, public IService {
 public:
  /// Returns before the change is done.
  void SetSceneFocus(const String& sceneName, FocusOptions options = {});
  void Back(const String& fallbackSceneName);
  void ClearBackStack() { sceneStack.Clear(); }
  /// Oldest first.
  List<String> GetStackScenes() const { return sceneStack.Copy(); }

  static bool IsSceneInFocus(const String& sceneName);
  static bool IsSceneInFocus(const Handle<Scene>& scene) { return IsSceneInFocus(scene->name); }
  static String GetActiveSceneName();
  static void SetActiveScene(const String& sceneName);
  static Handle<Scene> GetSceneByNameOrPath(const String& nameOrPath);
  /// Whether it ships with the game or its bundle is on the device.
  static bool IsSceneCanLoad(const String& scene);
  /// Opens the scene's bundle, if it has one; false when it cannot be loaded from the device.
  static Task<bool> PreloadAssetBundleFromDisk(String sceneNameOrPath);

  // Loading a location behind the loading screen, with the preloaded screens unloaded first.

  Task<> LoadGameScene(String sceneNameOrPath);
  bool IsDispatcherLoaded() const { return static_cast<bool>(loadingSceneUi); }
  Task<Handle<LoadingSceneUi>> GetLoadingScene();
  Task<> UnloadAllPreloadScenes(Callback<float> onProgress);
  static Task<> UnloadScene(String sceneName, Callback<float> onProgress);
  static void DisableFocusScene();
  void HandleAfterThrowLoadScene();
  /// Downloads the scene's bundle when it is not on the device. Fails when it still does not open.
  Task<> PreloadAssetBundle(String sceneNameOrPath);
  Task<bool> LoadSceneAssetFromNet(String sceneNameOrPath);
  /// Opens the bundles that every battle needs.
  static Task<> LoadAssets();

  /// After a managed scene gained the focus, and after one lost it.
  Event<Handle<PreloadSceneBase>> OnEnterPreloadScene;
  Event<Handle<PreloadSceneBase>> OnExitPreloadScene;

  SceneReference sceneLoadingScene;
  SceneReference sceneErrorAfter;
  Ref<RefListScenes> listPreloadScenes;
  /// For a change that loads or unloads, and for one between loaded scenes.
  SceneReference transitionScene;
  SceneReference forceTransitionScene;

 private:
  void OnCreate() override;
  void OnActiveSceneChanged(const Handle<Scene>& former, const Handle<Scene>& current);
  Ref<IAsyncAction> PlanLoads(const String& sceneName, bool unloadOthers, bool unloadCurrent);
  void RecoverFromFailedLoad(const String& sceneName, const Handle<Scene>& former);
  Task<> LoadBehindLoadingScreen(String sceneNameOrPath);
  List<String> ManagedScenes(bool onlyUnloadable) const;

  List<String> sceneStack;
  Handle<LoadingSceneUi> loadingSceneUi;
  bool isInWork = false;
};

/// The registered dispatcher.
PreloadSceneDispatcher& Scenes();

}  // namespace tarvil::ui
