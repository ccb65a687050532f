#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace tarvil::ui {

/// A component that moves the focus, on a press of the button on its object or when it is called.
class SceneButton : public Component {
 public:
  bool autoConnectToButton = true;

 private:
  void OnStart() final;
  virtual void Press() = 0;
};

/// Goes to its scene, or with `back` one step back, falling back on its scene.
class ForwardOrBackButton : public SceneButton {
 public:
  void Call() { back ? Back() : OnLoadScene(); }
  void Back();
  virtual void OnLoadScene() = 0;
  void OnLoadSceneClear() { OnLoadScene(); }
  /// Past the dispatcher: the scene is added and the focus stays.
  void OnLoadSceneAdditive();

  bool back = false;
  bool addCurrentSceneToStack = true;

 private:
  void Press() final { Call(); }
  virtual String Target() const = 0;
};

class LoadSceneUi : public ForwardOrBackButton {
 public:
  void OnLoadScene() override;

  SceneReference sceneLoad;
  bool dotLoadIfSceneInFocus = false;
  bool clearBackStackAfterLoad = false;

 private:
  String Target() const override { return sceneLoad.SceneName(); }
};

class SelectSceneLoader : public ForwardOrBackButton {
 public:
  void OnLoadScene() override;

  String sceneName;
  bool unloadCurrentScene = false;

 private:
  String Target() const override { return sceneName; }
};

class SceneManagerUI : public SceneButton {
 public:
  void Invoke() { LoadScene(sceneToLoad.SceneName()); }
  void LoadScene(const String& sceneName);

  SceneReference sceneToLoad;
  bool addCurrentSceneToStack = false;
  bool unloadCurrentScene = false;
  bool unloadNotImportantScenes = false;

 private:
  void Press() override { Invoke(); }
};

}  // namespace tarvil::ui
