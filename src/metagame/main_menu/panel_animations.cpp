/*
 * Builds the moves of whole groups of panels out of single-panel clips. Each group move starts its
 * clips in one go and waits for none of them, so a caller that hides the group afterwards has to
 * leave them time, as `LayoutManager` does with `waitTime`. The partial transitions move the two
 * middle panels alone.
 */
#include "metagame/main_menu/panel_animations.h"

#include "engine/reflect/reflect.h"

namespace tarvil::metagame {

TARVIL_REFLECT(MainMenuAnimation, Component) {
  TARVIL_FIELDS(topBarMainMenu, middleLeftMainMenu, middleRightMainMenu, botBarMainMenu, optionsBtn);
  TARVIL_METHODS(OpenMainMenu, TransitionMainMenu, TransitionToMainMenu, TransitionFromMainMenu);
  TARVIL_METHODS(TopBarStart, TopBarReturn, MiddleLeftMainMenuStart, MiddleLeftMainMenuReturn, MiddleRightMainMenuStart,
                 MiddleRightMainMenuReturn, BotBarMainMenuStart, BotBarMainMenuReturn, OptionsBtnStart,
                 OptionsBtnReturn);
}

TARVIL_REFLECT(ModeSelectionAnimation, Component) {
  TARVIL_FIELDS(topBarModeSelection, middleLeftModeSelection, middleRightModeSelection, botBarModeSelection);
  TARVIL_METHODS(TransitionModeSelection, TransitionToModeSelection, TransitionFromModeSelectionToInventaryBack);
  TARVIL_METHODS(TopBarReturn, MiddleLeftModeSelectionStart, MiddleLeftModeSelectionReturn,
                 MiddleRightModeSelectionStart, MiddleRightModeSelectionReturn, BotBarModeSelectionStart,
                 BotBarModeSelectionReturn);
}

// The top bar is brought in only here. The options button is left alone, since no transition has
// sent it out yet.
void MainMenuAnimation::OpenMainMenu() {
  TopBarStart();
  BringInPanels();
}

void MainMenuAnimation::TransitionMainMenu() {
  MiddleLeftMainMenuReturn();
  MiddleRightMainMenuReturn();
}

void MainMenuAnimation::TransitionToMainMenu() {
  OptionsBtnStart();
  BringInPanels();
}

// Each clip here has its counterpart in `TransitionToMainMenu`. A panel added to one and not the
// other would stay out, or come in twice.
void MainMenuAnimation::TransitionFromMainMenu() {
  OptionsBtnReturn();
  TransitionMainMenu();
  BotBarMainMenuReturn();
}

void MainMenuAnimation::BringInPanels() {
  MiddleLeftMainMenuStart();
  MiddleRightMainMenuStart();
  BotBarMainMenuStart();
}

void ModeSelectionAnimation::TransitionModeSelection() {
  MiddleLeftModeSelectionReturn();
  MiddleRightModeSelectionReturn();
}

void ModeSelectionAnimation::TransitionToModeSelection() {
  MiddleLeftModeSelectionStart();
  MiddleRightModeSelectionStart();
  BotBarModeSelectionStart();
}

// Sends out the same three panels that `TransitionToModeSelection` brings in, so the two must
// change together.
void ModeSelectionAnimation::TransitionFromModeSelectionToInventaryBack() {
  TransitionModeSelection();
  BotBarModeSelectionReturn();
}

}  // namespace tarvil::metagame
