#pragma once

#include "engine/async/task.h"
#include "engine/scene/signal.h"
#include "metagame/main_menu/panel_animations.h"

namespace tarvil::metagame {

/// A scene that holds the inventory's panels binds each of these to its namesake on their `InventaryAnimation`.
struct InventaryTransitions {
  Signal<> TransitionInvenary;
  Signal<> TransitionToInvenary;
  Signal<> TransitionFromInvenaryToMainMenu;
  Signal<> TransitionFromInvenaryToModeSelection;
  Signal<> TransitionFromModeSelectionToInventary;
};

/// The animations of the three groups of panels, behind one component.
class AnimationManager : public Component {
 public:
  void OpenMainMenu() { mainMenuAnimation->OpenMainMenu(); }
  void TransitionMainMenu() { mainMenuAnimation->TransitionMainMenu(); }
  void TransitionToMainMenu() { mainMenuAnimation->TransitionToMainMenu(); }
  void TransitionFromMainMenu() { mainMenuAnimation->TransitionFromMainMenu(); }

  void TransitionInvenary() { inventaryAnimation.TransitionInvenary.Invoke(); }
  void TransitionToInvenary() { inventaryAnimation.TransitionToInvenary.Invoke(); }
  void TransitionFromInvenaryToMainMenu() { inventaryAnimation.TransitionFromInvenaryToMainMenu.Invoke(); }
  void TransitionFromInvenaryToModeSelection() { inventaryAnimation.TransitionFromInvenaryToModeSelection.Invoke(); }
  void TransitionFromModeSelectionToInventary() { inventaryAnimation.TransitionFromModeSelectionToInventary.Invoke(); }

  void TransitionModeSelection() { modeSelectionAnimation->TransitionModeSelection(); }
  void TransitionToModeSelection() { modeSelectionAnimation->TransitionToModeSelection(); }
  void TransitionFromModeSelectionToInventaryBack() {
    modeSelectionAnimation->TransitionFromModeSelectionToInventaryBack();
  }

  Handle<MainMenuAnimation> mainMenuAnimation;
  InventaryTransitions inventaryAnimation;
  Handle<ModeSelectionAnimation> modeSelectionAnimation;
};

/// Brings the main menu's panels in at the start, and switches between groups of panels that share its scene: the old
/// group leaves, and after `waitTime` the new one enters. Switches do not wait for each other.
class LayoutManager : public Component {
 public:
  void TransitionFromMainMenuToInventary();
  void TransitionFromInventaryToMainMenu();
  void TransitionFromInventaryToModeSelection();
  void TransitionFromModeSelectionToInventary();
  void ClickBackBtnModeSelection() {}

  Handle<AnimationManager> animationManager;
  Handle<SceneObject> inventary;
  Handle<SceneObject> mainMenu;
  Handle<SceneObject> modeSelection;
  float waitTime = 1;

 private:
  using Step = void (AnimationManager::*)();

  void OnStart() override { animationManager->OpenMainMenu(); }
  Task<> Switch(Handle<SceneObject> from, Step leave, Handle<SceneObject> to, Step enter);
};

}  // namespace tarvil::metagame
