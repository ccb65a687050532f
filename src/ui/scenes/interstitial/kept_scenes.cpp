/*
 * Keeps a registry of scenes by name, through which a scene change can find the controller that
 * switches a scene off and on. Each controller enters its own scene on creation if its flag is
 * set, and forwards both switches to its sceneAction; without one they do nothing.
 */
#include "ui/scenes/interstitial/kept_scenes.h"

#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(IUploadSceneAction, Component) { TARVIL_METHODS(OnDisableScene, OnEnableScene); }
TARVIL_REFLECT(Map3dUploadScene, IUploadSceneAction) {}

TARVIL_REFLECT(DontUploadSceneController, Component) {
  TARVIL_FIELDS(sceneAction, isSceneDontUpload);
  TARVIL_METHODS(OnDisableScene, OnEnableScene);
}

TARVIL_REFLECT(FrozenEvents, Component) {
  TARVIL_FIELDS(events, isAwake);
  TARVIL_METHODS(Frozen);
}

TARVIL_REFLECT(UnfrozenEvents, Component) {
  TARVIL_FIELDS(events, isAwake);
  TARVIL_METHODS(UnFrozen);
}

TARVIL_REFLECT(TestPreloadDispatcher, Component) {}

void DontUploadSceneController::OnCreate() {
  if (isSceneDontUpload) DispatcherDontUploadScenes::Add(sceneObject->GetScene(), this);
}

void DontUploadSceneController::OnDisableScene() {
  if (sceneAction) sceneAction->OnDisableScene();
}

void DontUploadSceneController::OnEnableScene() {
  if (sceneAction) sceneAction->OnEnableScene();
}

bool DispatcherDontUploadScenes::Add(const Handle<Scene>& scene, const Handle<DontUploadSceneController>& controller) {
  // An existing entry is left alone here, so a second scene of the same name is refused while the
  // first one's controller lives.
  auto [entry, isAdded] = sceneDict.try_emplace(scene->name, SceneContext{scene, controller, scene->name});
  // A scene that was unloaded by other means leaves its entry behind; a new copy of it takes the place.
  if (!isAdded && !entry->second->dontUploadSceneController) {
    // A new context replaces the old one, so a reference handed out earlier keeps its old handles.
    entry->second = MakeRef<SceneContext>(SceneContext{scene, controller, scene->name});
    return true;
  }
  return isAdded;
}

Ref<DispatcherDontUploadScenes::SceneContext> DispatcherDontUploadScenes::GetSceneContext(const String& name) {
  // Looking up with find adds no entry for an unknown name, which IsContains would otherwise
  // report as kept.
  const auto found = sceneDict.find(name);
  return found == sceneDict.end() ? nullptr : found->second;
}

}  // namespace tarvil::ui
