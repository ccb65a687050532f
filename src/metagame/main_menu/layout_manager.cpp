/*
 * Moves the player between the main menu, the inventory and mode selection, two groups of panels
 * at a time. Each transition picks the group to leave, the group to enter and the animation for
 * each, and hands all four to `Switch`, which does the timing. The callers do not wait for the
 * switch to end.
 */
#include "metagame/main_menu/layout_manager.h"

#include "engine/async/waits.h"
#include "engine/reflect/reflect.h"

namespace tarvil::metagame {

TARVIL_REFLECT(InventaryTransitions) {
  TARVIL_FIELDS(TransitionInvenary, TransitionToInvenary, TransitionFromInvenaryToMainMenu,
                TransitionFromInvenaryToModeSelection, TransitionFromModeSelectionToInventary);
}

TARVIL_REFLECT(AnimationManager, Component) {
  TARVIL_FIELDS(mainMenuAnimation, inventaryAnimation, modeSelectionAnimation);
  TARVIL_METHODS(OpenMainMenu, TransitionMainMenu, TransitionToMainMenu, TransitionFromMainMenu);
  TARVIL_METHODS(TransitionInvenary, TransitionToInvenary, TransitionFromInvenaryToMainMenu,
                 TransitionFromInvenaryToModeSelection, TransitionFromModeSelectionToInventary);
  TARVIL_METHODS(TransitionModeSelection, TransitionToModeSelection, TransitionFromModeSelectionToInventaryBack);
}

TARVIL_REFLECT(LayoutManager, Component) {
  TARVIL_FIELDS(animationManager, inventary, mainMenu, modeSelection, waitTime);
  TARVIL_METHODS(TransitionFromMainMenuToInventary, TransitionFromInventaryToMainMenu,
                 TransitionFromInventaryToModeSelection, TransitionFromModeSelectionToInventary,
                 ClickBackBtnModeSelection);
}

void LayoutManager::TransitionFromMainMenuToInventary() {
  Switch(mainMenu, &AnimationManager::TransitionFromMainMenu, inventary, &AnimationManager::TransitionToInvenary);
}

void LayoutManager::TransitionFromInventaryToMainMenu() {
  Switch(inventary, &AnimationManager::TransitionFromInvenaryToMainMenu, mainMenu,
         &AnimationManager::TransitionToMainMenu);
}

void LayoutManager::TransitionFromInventaryToModeSelection() {
  Switch(inventary, &AnimationManager::TransitionFromInvenaryToModeSelection, modeSelection,
         &AnimationManager::TransitionToModeSelection);
}

void LayoutManager::TransitionFromModeSelectionToInventary() {
  Switch(modeSelection, &AnimationManager::TransitionFromModeSelectionToInventaryBack, inventary,
         &AnimationManager::TransitionFromModeSelectionToInventary);
}

// The handles are taken by value, so the coroutine keeps its own copies across the wait. With
// `waitTime` at 1, a switch to the inventory at 0 s and one back at 0.4 s finish at 1 s and 1.4 s,
// so the later one decides which group stays visible.
Task<> LayoutManager::Switch(Handle<SceneObject> from, Step leave, Handle<SceneObject> to, Step enter) {
  std::invoke(leave, *animationManager);
  co_await Delay(waitTime);
  // The old group stays shown through the wait so that its leaving animation can be seen. The new
  // one is shown before its entering animation starts.
  to->Show();
  from->Hide();
  std::invoke(enter, *animationManager);
}

}  // namespace tarvil::metagame
