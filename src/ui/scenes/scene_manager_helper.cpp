#include "ui/scenes/scene_manager_helper.h"

#include "engine/assets/scene_loader.h"
#include "engine/scene/world.h"
#include "ui/scenes/preload_scene_dispatcher.h"
#include "ui/scenes/scene_manager_cache.h"
#include "ui/scenes/scene_readiness.h"

namespace tarvil::ui {
namespace {

Handle<Scene> Find(const String& name) { return World::Current().FindScene(name); }

/// The steps run inside the transition, where no object of the scene is in the middle of its hooks, so the scene
/// can go at once and the next step need not wait for another frame.
Ref<IAsyncOperation> Unload(const String& name) { return EngineAsyncOperation(SceneLoader::UnloadAtOnce(name)); }

/// Another focus change may have loaded the scene since this one was planned.
Ref<IAsyncOperation> LoadOnce(const String& name) {
  if (Find(name)) return AsyncSceneLoader::LoadRecursively(name);
  return EngineAsyncOperation(SceneLoader::LoadAsync(name, LoadMode::Additive));
}

}  // namespace

Ref<IAsyncAction> SceneManagerHelper::LoadScenesAction(const List<String>& loadSceneList,
                                                       const List<String>& unloadSceneList,
                                                       const String& activateSceneName, Callback<> onEnd) {
  AsyncActionBuilder steps;
  auto loaded = List<String>::Empty();
  for (const String& name : unloadSceneList) {
    if (SceneManagerCache::InCache(name)) steps.Add([name] { return Unload(name); });
  }
  for (const String& name : PrepareSceneList(loadSceneList, activateSceneName)) {
    if (!unloadSceneList.Contains(name) && SceneManagerCache::InCache(name)) continue;
    loaded.Add(name);
    steps.Add(PreloadSceneDispatcher::PreloadAssetBundleFromDisk(name));
    steps.Add([name] { return LoadOnce(name); });
    steps.Add([name] { return AsyncSceneLoader::WaitAsyncOperations(Find(name)); });
    if (name != activateSceneName) steps.Add([name] { SceneManagerCache::DeactivateScene(Find(name)); });
  }
  steps.Add([activateSceneName] { SceneManagerCache::ActivateScene(Find(activateSceneName)); });
  steps.Add([activateSceneName] { PreloadSceneDispatcher::SetActiveScene(activateSceneName); });
  steps.Add(std::move(onEnd));
  // The files are read while the cover closes.
  SceneLoader::ReadAhead(loaded);
  return AsyncActionComposer(steps.Build());
}

List<String> SceneManagerHelper::PrepareSceneList(const List<String>& sceneList, const String& activateSceneName) {
  List<String> prepared = sceneList.Copy();
  if (!prepared.Contains(activateSceneName)) prepared.Add(activateSceneName);
  std::swap(prepared[prepared.IndexOf(activateSceneName)], prepared.Last());
  return prepared;
}

}  // namespace tarvil::ui
