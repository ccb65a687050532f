#pragma once

#include <map>

#include "engine/base/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

// Scenes that `LoadScene` switches off when they are left, in place of unloading them.

namespace tarvil::ui {

/// How a kept scene is switched off and on: by default, with this component's object.
class IUploadSceneAction : public Component {
 public:
  virtual void OnDisableScene() { sceneObject->Hide(); }
  virtual void OnEnableScene() { sceneObject->Show(); }
};

class Map3dUploadScene : public IUploadSceneAction {};

/// Registers its scene as kept.
class DontUploadSceneController : public Component {
 public:
  /// May be unset.
  Handle<IUploadSceneAction> sceneAction;
  bool isSceneDontUpload = true;

  void OnDisableScene();
  void OnEnableScene();

 private:
  void OnCreate() override;
};

/// The kept scenes, by name.
class DispatcherDontUploadScenes {
 public:
  struct SceneContext {
    Handle<Scene> scene;
    Handle<DontUploadSceneController> dontUploadSceneController;
    String sceneName;
  };

  /// False when there is one of that name already, unless that one's scene has gone.
  static bool Add(const Handle<Scene>& scene, const Handle<DontUploadSceneController>& controller);
  static void Clear() { sceneDict.clear(); }
  static bool IsContains(const String& name) { return sceneDict.contains(name); }
  static Ref<SceneContext> GetSceneContext(const String& name);

 private:
  static inline std::map<String, Ref<SceneContext>> sceneDict;
};

/// Names the events that a scene would hold back while it is switched off. No event can be held back, so `Frozen` and
/// `UnFrozen` change nothing.
class FrozenEvents : public Component {
 public:
  List<String> events;
  bool isAwake = false;

  void Frozen() {}
};

class UnfrozenEvents : public Component {
 public:
  List<String> events;
  bool isAwake = false;

  void UnFrozen() {}
};

/// Marks a scene that is only for trying out scene changes.
class TestPreloadDispatcher : public Component {};

}  // namespace tarvil::ui
