#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/signal.h"
#include "ui/scenes/actions/async_operations.h"

namespace tarvil::ui {

/// A component on a root object that its scene waits for before it counts as ready.
class ISceneAsync {
 public:
  virtual ~ISceneAsync() = default;

  virtual Ref<IAsyncOperation> OnLoadSceneAsync() = 0;
  virtual Ref<IAsyncOperation> OnUnloadSceneAsync() = 0;
};

/// Loads a further scene as a part of its own, which is ready only when that one is.
class AsyncSceneLoader : public Component, public ISceneAsync {
 public:
  /// Loads a scene, unless it is there already, and waits until it is ready.
  static Ref<IAsyncOperation> LoadRecursively(const String& sceneName);
  /// Waits for each `ISceneAsync` on the scene's roots in turn. One that fails is logged and passed over.
  static Ref<IAsyncOperation> WaitAsyncOperations(const Handle<Scene>& scene);
  template <class T>
  static List<Handle<T>> FindComponentsInRoot(const Handle<Scene>& scene) {
    return scene->ComponentsOnRoots<T>();
  }

  Ref<IAsyncOperation> OnLoadSceneAsync() override { return loadOperation; }
  Ref<IAsyncOperation> OnUnloadSceneAsync() override { return unloadOperation; }

  SceneReference scene;
  Signal<> onSceneLoaded;
  bool unloadOnDestroy = false;

 private:
  void OnStart() override { Load(); }
  void OnDestroy() override;
  Task<> Load();

  Ref<AsyncOperationProxy> loadOperation = AsyncOperationProxy();
  Ref<AsyncOperationProxy> unloadOperation = AsyncOperationProxy();
};

/// Holds its scene back for a set time.
class OnStartAwaiter : public Component, public ISceneAsync {
 public:
  Ref<IAsyncOperation> OnLoadSceneAsync() override;
  Ref<IAsyncOperation> OnUnloadSceneAsync() override;

  float waitLoad = 10;
  float waitUnload = 10;
};

/// Replaces every scene with one, after a delay.
class DelayLoadScene : public Component {
 public:
  float delayBeforeLoadingAndroid = 2;
  float delayBeforeLoadingOtherPlatform = 2;
  SceneReference sceneReference;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float currentTimer = 0;
};

}  // namespace tarvil::ui
