/*
 * Turns button presses and direct calls into focus changes on the dispatcher. SceneButton connects
 * itself to the button on its object when it starts, and each subclass decides in Press where to
 * go and with which FocusOptions.
 */
#include "ui/scenes/scene_buttons.h"

#include "engine/assets/scene_loader.h"
#include "engine/ui/controls/button.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::ui {

TARVIL_REFLECT(SceneButton, Component) { TARVIL_FIELDS(autoConnectToButton); }

TARVIL_REFLECT(ForwardOrBackButton, SceneButton) {
  TARVIL_FIELDS(back, addCurrentSceneToStack);
  TARVIL_METHODS(Call, Back, OnLoadScene, OnLoadSceneClear, OnLoadSceneAdditive);
}

TARVIL_REFLECT(LoadSceneUi, ForwardOrBackButton) {
  TARVIL_FIELDS(sceneLoad, dotLoadIfSceneInFocus, clearBackStackAfterLoad);
}

TARVIL_REFLECT(SelectSceneLoader, ForwardOrBackButton) { TARVIL_FIELDS(sceneName, unloadCurrentScene); }

TARVIL_REFLECT(SceneManagerUI, SceneButton) {
  TARVIL_FIELDS(sceneToLoad, addCurrentSceneToStack, unloadCurrentScene, unloadNotImportantScenes);
  TARVIL_METHODS(Invoke, LoadScene);
}

void SceneButton::OnStart() {
  const auto button = GetComponent<Button>();
  // An object without a Button is allowed; the component then acts only when it is called.
  if (autoConnectToButton && button) button->onClick.Subscribe(this, &SceneButton::Press);
}

// The target is used only when the back stack is empty.
void ForwardOrBackButton::Back() { Scenes().Back(Target()); }

void ForwardOrBackButton::OnLoadSceneAdditive() { SceneLoader::Load(Target(), LoadMode::Additive); }

void LoadSceneUi::OnLoadScene() {
  if (dotLoadIfSceneInFocus && Scenes().IsSceneInFocus(Target())) return;
  Scenes().SetSceneFocus(Target(), {.addCurrentSceneToStack = addCurrentSceneToStack});
  // Must follow SetSceneFocus, which pushes the scene being left before it returns. With both
  // flags on, that entry is dropped too and the stack ends up empty.
  if (clearBackStackAfterLoad) Scenes().ClearBackStack();
}

void SelectSceneLoader::OnLoadScene() {
  // The values fill FocusOptions in its order of declaration, and unloadNotImportantScenes stays
  // false.
  Scenes().SetSceneFocus(sceneName, {addCurrentSceneToStack, unloadCurrentScene});
}

void SceneManagerUI::LoadScene(const String& sceneName) {
  Scenes().SetSceneFocus(sceneName, {addCurrentSceneToStack, unloadCurrentScene, unloadNotImportantScenes});
}

}  // namespace tarvil::ui
