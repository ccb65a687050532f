/*
 * Moves the focus between scenes and loads a location behind a loading screen. SetSceneFocus
 * either plans unloads and loads, plays a short transition, or switches at once; the active scene
 * that results reaches OnActiveSceneChanged, which hides the former managed scene and shows the
 * new one. LoadGameScene is the longer route: it unloads the managed scenes, loads its target
 * additively and, if that throws, moves to the error scene. The two share the back stack, the
 * cached loading screen and the isInWork flag, which keeps a second location load and Back out
 * while one runs.
 */
#include "ui/scenes/preload_scene_dispatcher.h"

#include "content/bundles/asset_bundles_manager.h"
#include "content/bundles/load_model_from_asset_bundles.h"
#include "content/download/download_assets_service.h"
#include "core/analytics/analytics_service.h"
#include "core/services/services.h"
#include "core/settings/saved_settings.h"
#include "engine/async/waits.h"
#include "engine/base/text/text.h"
#include "engine/scene/world.h"
#include "ui/scenes/loading_screen.h"
#include "ui/scenes/preload_scene_base.h"
#include "ui/scenes/scene_manager_cache.h"
#include "ui/scenes/scene_manager_helper.h"

namespace tarvil::ui {
namespace {

using content::AssetBundlesManager;

/// The share of the loading screen's bar that unloading takes.
constexpr float kUnloadShare = 0.8f;

// Callers may pass a path, while bundles and analytics are keyed by the bare scene name.
String NameOf(const String& sceneNameOrPath) { return SceneReference{sceneNameOrPath}.SceneName(); }

// The first T on the scene's root objects, or null when the scene is null or has none. That null
// is how the callers tell a managed scene from any other.
template <class T>
Handle<T> FirstOnRoots(const Handle<Scene>& scene) {
  const auto found = scene ? scene->ComponentsOnRoots<T>() : nullptr;
  return found.empty() ? nullptr : found.First();
}

void ReportEntry(const String& sceneName) { Analytics().SendParamEvent("enter_in_scene", "name", sceneName); }

}  // namespace

TARVIL_REFLECT(PreloadSceneDispatcher, Component) {
  TARVIL_FIELDS(sceneLoadingScene, sceneErrorAfter, listPreloadScenes, transitionScene, forceTransitionScene);
}

PreloadSceneDispatcher& Scenes() { return *Services::Get<PreloadSceneDispatcher>(); }

void PreloadSceneDispatcher::OnCreate() {
  // Hiding and showing hang on this event, so a direct SetActiveScene call gets them too, without
  // going through SetSceneFocus.
  World::Current().activeSceneChanged.Subscribe(this, &PreloadSceneDispatcher::OnActiveSceneChanged);
}

// The former scene gets its hook and event while its roots are still on, and is hidden last. The
// current one is shown first, so its hook and listeners find active objects. A scene without a
// PreloadSceneBase on a root is left as it is.
void PreloadSceneDispatcher::OnActiveSceneChanged(const Handle<Scene>& former, const Handle<Scene>& current) {
  if (const auto root = FirstOnRoots<PreloadSceneBase>(former)) {
    Guarded([&] { root->OnExitPreloadScene(); });
    OnExitPreloadScene.Invoke(root);
    SceneManagerCache::DeactivateScene(former);
  }
  if (const auto root = FirstOnRoots<PreloadSceneBase>(current)) {
    SceneManagerCache::ActivateScene(current);
    Guarded([&] { root->OnEnterPreloadScene(); });
    OnEnterPreloadScene.Invoke(root);
  }
}

void PreloadSceneDispatcher::SetSceneFocus(const String& sceneName, FocusOptions options) {
  ReportEntry(sceneName);
  // Must come before the change starts, because the name to push is that of the scene still in
  // focus.
  if (options.addCurrentSceneToStack) sceneStack.Add(GetActiveSceneName());

  const SavedSettings& settings = *SavedSettings::Instance();
  // keepAllScenesInMemory vetoes the caller's wish to unload the others, but it does not stop the
  // current scene from being unloaded below.
  const bool unloadOthers = options.unloadNotImportantScenes && !settings.keepAllScenesInMemory;
  const bool unloadCurrent = options.unloadCurrentScene || settings.alwaysUnloadScenes;
  // Anything to unload, or a target that is not loaded yet, needs the full plan. With neither, the
  // target is already in memory and only the focus has to move.
  if (unloadOthers || unloadCurrent || !SceneManagerCache::InCache(sceneName)) {
    AsyncOperationManager::Invoke(PlanLoads(sceneName, unloadOthers, unloadCurrent), transitionScene.SceneName());
  } else if (settings.smoothTransitionBetweenActiveScenes) {
    const auto focus = AsyncActions::Create([sceneName] { SetActiveScene(sceneName); });
    AsyncOperationManager::Invoke(focus, forceTransitionScene.SceneName());
  } else {
    SetActiveScene(sceneName);
  }
}

Ref<IAsyncAction> PreloadSceneDispatcher::PlanLoads(const String& sceneName, bool unloadOthers, bool unloadCurrent) {
  const Handle<Scene> current = World::Current().ActiveScene();
  const List<String> load =
      !unloadOthers && SavedSettings::Instance()->preloadAllScenes ? ManagedScenes(false) : nullptr;
  List<String> unload = unloadOthers ? ManagedScenes(true) : nullptr;
  // The current scene may already be among the managed ones, and must not be unloaded twice. If it
  // is also the target, it is unloaded and then loaded afresh, since LoadScenesAction does not
  // skip a loaded scene that is on the unload list.
  if (unloadCurrent && !unload.Contains(current->name)) unload.Add(current->name);

  // Runs as the last step of the plan. By then the captured handle tells whether the former scene
  // survived: it is null once that scene is unloaded.
  const Callback<> recover{this, [this, sceneName, current] { RecoverFromFailedLoad(sceneName, current); }};
  return SceneManagerHelper::LoadScenesAction(load, unload, sceneName, recover);
}

// With the target missing and the former scene gone, nothing would be left on the screen.
void PreloadSceneDispatcher::RecoverFromFailedLoad(const String& sceneName, const Handle<Scene>& former) {
  // Any one of these ends the recovery: the former scene is still there, the target did load, or
  // the target was the error scene itself, where another try could repeat without end.
  if (former || SceneManagerCache::InCache(sceneName) || sceneName == sceneErrorAfter.SceneName()) return;
  SetSceneFocus(sceneErrorAfter.SceneName());
}

List<String> PreloadSceneDispatcher::ManagedScenes(bool onlyUnloadable) const {
  const List<SceneItem> items = listPreloadScenes ? listPreloadScenes->GetListScenes()->sceneItems : nullptr;
  // With onlyUnloadable false every listed scene is returned; with true, those marked
  // isNeverUpload are left out. List order is kept, and without a list asset the result is empty.
  return items.Where([&](const SceneItem& item) { return !onlyUnloadable || !item.isNeverUpload; })
      .Select(&SceneItem::sceneName);
}

// Does nothing while LoadGameScene is running. The entry is removed before the focus moves, and
// the scene being left is not pushed, so repeated calls walk further back until the stack is empty
// and the fallback is used.
void PreloadSceneDispatcher::Back(const String& fallbackSceneName) {
  if (isInWork) return;
  if (sceneStack.empty()) return SetSceneFocus(fallbackSceneName);
  const String target = sceneStack.Last();
  sceneStack.RemoveAt(sceneStack.Count() - 1);
  SetSceneFocus(target);
}

bool PreloadSceneDispatcher::IsSceneInFocus(const String& sceneName) {
  return EqualsIgnoreCase(GetActiveSceneName(), sceneName);
}

String PreloadSceneDispatcher::GetActiveSceneName() { return World::Current().ActiveScene()->name; }

void PreloadSceneDispatcher::SetActiveScene(const String& sceneName) {
  const Handle<Scene> scene = GetSceneByNameOrPath(sceneName);
  // Within LoadGameScene this is caught there and leads to the error scene.
  if (!scene) ThrowNull("Scene " + sceneName + " is not loaded, so it cannot take the focus.");
  World::Current().SetActiveScene(scene);
}

Handle<Scene> PreloadSceneDispatcher::GetSceneByNameOrPath(const String& nameOrPath) {
  return World::Current().FindScene(nameOrPath);
}

bool PreloadSceneDispatcher::IsSceneCanLoad(const String& scene) { return AssetBundlesManager::IsSceneCanLoad(scene); }

Task<bool> PreloadSceneDispatcher::PreloadAssetBundleFromDisk(String sceneNameOrPath) {
  // A scene in the build has no bundle to open, so it counts as available at once.
  if (AssetBundlesManager::IsSceneInBuild(sceneNameOrPath)) co_return true;
  const String name = NameOf(sceneNameOrPath);
  const List<String> opened = co_await AssetBundlesManager::LoadBundle({name});
  // Success means that this very bundle is among those opened. Case is ignored because
  // PreloadAssetBundle passes the name in lower case.
  co_return opened.Any([&](const String& bundle) { return EqualsIgnoreCase(bundle, name); });
}

Task<> PreloadSceneDispatcher::LoadGameScene(String sceneNameOrPath) {
  // A call made while another runs returns without loading. The guard is created after this test,
  // so the rejected call cannot clear the flag that belongs to the running one.
  if (std::exchange(isInWork, true)) co_return;
  const ScopeGuard release([this] { isInWork = false; });
  try {
    // An exception ends here: the caller's task completes normally, and the player is sent to the
    // error scene.
    co_await LoadBehindLoadingScreen(sceneNameOrPath);
  } catch (...) {
    LogCurrentException();
    HandleAfterThrowLoadScene();
  }
}

Task<> PreloadSceneDispatcher::LoadBehindLoadingScreen(String sceneNameOrPath) {
  const Handle<LoadingSceneUi> screen = co_await GetLoadingScene();
  co_await PreloadAssetBundleFromDisk(sceneNameOrPath);
  screen->SetActive();
  // Hides the screen on success and on a throw alike, before the catch in LoadGameScene moves to
  // the error scene.
  const ScopeGuard hideScreen([&] { screen->SetInactive(); });
  screen->SetProgress(0);
  screen->SetLabelLoadingScenes();

  // Unloading fills the first part of the bar: half done shows 0.8 * 0.5 = 0.4.
  co_await UnloadAllPreloadScenes([screen](float done) { screen->SetProgress(kUnloadShare * done); });
  // A scene marked isNeverUpload is still loaded and may be in focus, so it is hidden before the
  // new one arrives. The focus change later hides it again, which has no effect on a scene already
  // hidden.
  DisableFocusScene();
  // Loading fills the rest of the bar: half done shows 0.9, midway between 0.8 and 1.
  co_await AsyncOperationUtils::WaitProgressAsyncOperation(
      SceneLoader::LoadAsync(sceneNameOrPath, LoadMode::Additive),
      [screen](float done) { screen->SetProgress(Lerp(kUnloadShare, 1.0f, done)); });
  SetActiveScene(sceneNameOrPath);
  screen->SetProgress(1);
  // Leaves the full bar up for a frame before the guard hides the screen.
  co_await NextFrame();
  ReportEntry(NameOf(sceneNameOrPath));
}

Task<Handle<LoadingSceneUi>> PreloadSceneDispatcher::GetLoadingScene() {
  // The loading scene stays loaded after the first call and its screen is reused. The handle also
  // answers IsDispatcherLoaded.
  if (loadingSceneUi) co_return loadingSceneUi;
  co_await SceneLoader::LoadAsync(sceneLoadingScene.SceneName(), LoadMode::Additive)->task;
  loadingSceneUi = FirstOnRoots<LoadingSceneUi>(GetSceneByNameOrPath(sceneLoadingScene.SceneName()));
  co_return loadingSceneUi;
}

Task<> PreloadSceneDispatcher::UnloadAllPreloadScenes(Callback<float> onProgress) {
  const List<String> names = ManagedScenes(true);
  onProgress(0);
  for (int i = 0; i < names.Count(); ++i) {
    co_await UnloadScene(names[i], nullptr);
    onProgress(static_cast<float>(i) / static_cast<float>(names.Count()));
    co_await NextFrame();
  }
}

Task<> PreloadSceneDispatcher::UnloadScene(String sceneName, Callback<float> onProgress) {
  // A listed scene need not be loaded, so a missing one is passed over and onProgress is not
  // called for it.
  if (sceneName.empty() || !GetSceneByNameOrPath(sceneName)) co_return;
  co_await AsyncOperationUtils::WaitProgressAsyncOperation(SceneLoader::UnloadAsync(sceneName), onProgress);
}

void PreloadSceneDispatcher::DisableFocusScene() {
  const Handle<Scene> scene = World::Current().ActiveScene();
  if (FirstOnRoots<PreloadSceneBase>(scene)) SceneManagerCache::DeactivateScene(scene);
}

// Called from the catch block, so isInWork is still set. SetSceneFocus does not test that flag,
// whereas Back would return without doing anything.
void PreloadSceneDispatcher::HandleAfterThrowLoadScene() {
  // The error scene may be the very one that the failed load hid, and then no focus change would show it.
  const String errorScene = sceneErrorAfter.SceneName();
  if (IsSceneInFocus(errorScene)) SceneManagerCache::ActivateScene(World::Current().ActiveScene());
  SetSceneFocus(errorScene, {.addCurrentSceneToStack = true});
}

// Tries the device, then the network, then the device again. After a download that succeeds the
// loading screen stays up, for the scene load that follows to hide.
Task<> PreloadSceneDispatcher::PreloadAssetBundle(String sceneNameOrPath) {
  const String name = ToLower(sceneNameOrPath);
  if (co_await PreloadAssetBundleFromDisk(name)) co_return;
  co_await NextFrame();
  if (co_await LoadSceneAssetFromNet(name)) {
    co_await Delay(1);
    // A finished download is not enough: the bundle must also open.
    if (co_await PreloadAssetBundleFromDisk(name)) co_return;
  }
  // No scene load follows that would take the loading screen away.
  loadingSceneUi->SetInactive();
  throw std::runtime_error("Dont load asset bundle");
}

Task<bool> PreloadSceneDispatcher::LoadSceneAssetFromNet(String sceneNameOrPath) {
  const Handle<LoadingSceneUi> screen = co_await GetLoadingScene();
  const auto downloads = Services::Get<content::DownloadAssetsService>();
  Subscriptions whileDownloading;
  whileDownloading += downloads->OnProgressSteps.Subscribe(screen, [screen](float total, float) {
    screen->SetActive();
    screen->SetProgress(total);
  });
  screen->SetActive();
  screen->SetLabelLoadingAssets();
  // The download is awaited before the locals are destroyed, so the progress subscription lasts as
  // long as it does.
  co_return co_await downloads->LoadAssetsAsync({NameOf(sceneNameOrPath)});
}

Task<> PreloadSceneDispatcher::LoadAssets() {
  co_await content::LoadModelFromAssetBundles::PreloadAssetBundleAsync(
      {"Common", "HumanModels", "gun", "ImagesAssets"});
}

}  // namespace tarvil::ui
