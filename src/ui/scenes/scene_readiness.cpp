/*
 * Defines when a scene counts as ready and offers components that take part in it. A scene is
 * loaded first, then the ISceneAsync components on its roots are waited for; AsyncSceneLoader is
 * itself such a component, so scenes can nest. DelayLoadScene stands apart and just swaps scenes
 * after a countdown.
 */
#include "ui/scenes/scene_readiness.h"

#include <limits>

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "ui/scenes/actions/async_actions.h"

namespace tarvil::ui {
namespace {

Task<> LoadAndWait(String sceneName, Ref<AsyncOperationCompletable> operation) {
  // Completes the operation on every way out, a throw included, so that no one waits on it for
  // ever.
  const ScopeGuard finish([&] { operation->Done(); });
  if (const Handle<Scene> scene = World::Current().FindScene(sceneName)) {
    // Another caller started this load, so only its end is awaited here, not the scene's
    // ISceneAsync components. The null test ends the wait if the scene goes away meanwhile.
    co_await Until([&] { return !scene || scene->IsLoaded(); });
    co_return;
  }
  constexpr float kHalf = 0.5f;
  const Ref<IAsyncOperation> load = EngineAsyncOperation(SceneLoader::LoadAsync(sceneName, LoadMode::Additive));
  // Loading takes the first half of the progress and readiness the second.
  co_await AsyncOperationUtils::Follow(load, operation, 0, kHalf);
  const auto readiness = AsyncSceneLoader::WaitAsyncOperations(World::Current().FindScene(sceneName));
  co_await AsyncOperationUtils::Follow(readiness, operation, kHalf, kHalf);
}

Task<> WaitWholeSeconds(float seconds, Ref<AsyncOperationCompletable> operation) {
  Log::Info("await started");
  // Waits in steps of one second, so a fraction is rounded up: 2.5 gives three delays, with
  // progress 0, 0.4 and 0.8. At zero or less the loop is skipped and the operation is done at
  // once.
  for (float waited = 0; waited < seconds; ++waited) {
    operation->progress = waited / seconds;
    co_await Delay(1);
  }
  Log::Info("await completed");
  operation->Done();
}

Ref<IAsyncOperation> Started(auto run, auto argument) {
  const auto operation = MakeRef<AsyncOperationCompletable>();
  // The coroutine gets its own reference to the operation, which therefore outlives a caller that
  // drops the result.
  run(std::move(argument), operation);
  return operation;
}

}  // namespace

TARVIL_REFLECT(AsyncSceneLoader, Component) { TARVIL_FIELDS(scene, onSceneLoaded, unloadOnDestroy); }
TARVIL_REFLECT(OnStartAwaiter, Component) { TARVIL_FIELDS(waitLoad, waitUnload); }
TARVIL_REFLECT(DelayLoadScene, Component) {
  TARVIL_FIELDS(delayBeforeLoadingAndroid, delayBeforeLoadingOtherPlatform, sceneReference);
}

Ref<IAsyncOperation> AsyncSceneLoader::LoadRecursively(const String& sceneName) {
  return Started(LoadAndWait, sceneName);
}

Ref<IAsyncOperation> AsyncSceneLoader::WaitAsyncOperations(const Handle<Scene>& scene) {
  if (!scene) return AsyncOperationConst::Done();
  AsyncActionBuilder steps;
  for (const Handle<ISceneAsync>& component : FindComponentsInRoot<ISceneAsync>(scene)) {
    steps.Add([component] { return component->OnLoadSceneAsync(); });
  }
  return AsyncOperationSequence::Start(steps.Build());
}

Task<> AsyncSceneLoader::Load() {
  // The proxy object stays the same and only its content changes, so whoever took it from
  // OnLoadSceneAsync earlier now follows the real load.
  loadOperation->Proxy = LoadRecursively(scene.SceneName());
  co_await Until([this] { return loadOperation->IsDone(); });
  onSceneLoaded.Invoke();
}

void AsyncSceneLoader::OnDestroy() {
  // Nobody may be left waiting for a load that will now never start.
  if (loadOperation->Proxy == AsyncOperationConst::NotDone()) loadOperation->Proxy = AsyncOperationConst::Done();

  const Handle<Scene> nested = World::Current().FindScene(scene.SceneName());
  // Done is the answer unless the nested scene is there and is to be unloaded as well.
  unloadOperation->Proxy = AsyncOperationConst::Done();
  if (unloadOnDestroy && nested) unloadOperation->Proxy = EngineAsyncOperation(SceneLoader::UnloadAsync(nested->name));
}

Ref<IAsyncOperation> OnStartAwaiter::OnLoadSceneAsync() { return Started(WaitWholeSeconds, waitLoad); }
Ref<IAsyncOperation> OnStartAwaiter::OnUnloadSceneAsync() { return Started(WaitWholeSeconds, waitUnload); }

void DelayLoadScene::OnCreate() {
  const bool isAndroid = Device::Current().platform == PlatformKind::Android;
  currentTimer = isAndroid ? delayBeforeLoadingAndroid : delayBeforeLoadingOtherPlatform;
}

void DelayLoadScene::OnUpdate() {
  currentTimer -= Time::Delta();
  if (currentTimer > 0) return;
  // Keeps later updates from starting the load again before this scene is replaced.
  currentTimer = std::numeric_limits<float>::max();
  SceneLoader::Load(sceneReference.SceneName(), LoadMode::Single);
}

}  // namespace tarvil::ui
