/*
 * Ties each sliding panel to its own `Animation` and to the clips that move it in and out. The
 * one-panel methods play a single clip, and the group methods combine them into an entrance or an
 * exit.
 */
#pragma once

#include "engine/animation/animation.h"

namespace tarvil::metagame {

/// Slides the panels of the main menu in and out. No top bar ever leaves.
class MainMenuAnimation : public Component {
 public:
  void OpenMainMenu();
  // Sends out the middle panels only; the bottom bar and the options button stay.
  void TransitionMainMenu();
  void TransitionToMainMenu();
  void TransitionFromMainMenu();

  // The clip is looked up by its text, so the compiler does not notice when a name here and one on
  // the panel differ.
  void TopBarStart() { topBarMainMenu->Play("TopBarStart"); }
  void TopBarReturn() {}
  void MiddleLeftMainMenuStart() { middleLeftMainMenu->Play("MiddleLeftStart"); }
  void MiddleLeftMainMenuReturn() { middleLeftMainMenu->Play("MiddleLeftReturn"); }
  void MiddleRightMainMenuStart() { middleRightMainMenu->Play("MiddleRightStart"); }
  void MiddleRightMainMenuReturn() { middleRightMainMenu->Play("MiddleRightReturn"); }
  void BotBarMainMenuStart() { botBarMainMenu->Play("BotBarStart"); }
  void BotBarMainMenuReturn() { botBarMainMenu->Play("BotBarReturn"); }
  void OptionsBtnStart() { optionsBtn->Play("OptionsBtnStart"); }
  void OptionsBtnReturn() { optionsBtn->Play("OptionsBtnReturn"); }

  // The methods use these handles without a null check, so a panel must be bound before its clip
  // is played.
  Handle<Animation> topBarMainMenu;
  Handle<Animation> middleLeftMainMenu;
  Handle<Animation> middleRightMainMenu;
  Handle<Animation> botBarMainMenu;
  Handle<Animation> optionsBtn;

 private:
  // The part that `OpenMainMenu` and `TransitionToMainMenu` share: both middle panels and the
  // bottom bar.
  void BringInPanels();
};

/// Slides the panels of mode selection in and out.
class ModeSelectionAnimation : public Component {
 public:
  void TransitionModeSelection();
  void TransitionToModeSelection();
  void TransitionFromModeSelectionToInventaryBack();

  void TopBarReturn() {}
  // The clip names are the same as in the main menu. The handle, not the name, decides which panel
  // moves.
  void MiddleLeftModeSelectionStart() { middleLeftModeSelection->Play("MiddleLeftStart"); }
  void MiddleLeftModeSelectionReturn() { middleLeftModeSelection->Play("MiddleLeftReturn"); }
  void MiddleRightModeSelectionStart() { middleRightModeSelection->Play("MiddleRightStart"); }
  void MiddleRightModeSelectionReturn() { middleRightModeSelection->Play("MiddleRightReturn"); }
  void BotBarModeSelectionStart() { botBarModeSelection->Play("BotBarStart"); }
  void BotBarModeSelectionReturn() { botBarModeSelection->Play("BotBarReturn"); }

  Handle<Animation> topBarModeSelection;
  Handle<Animation> middleLeftModeSelection;
  Handle<Animation> middleRightModeSelection;
  Handle<Animation> botBarModeSelection;
};

}  // namespace tarvil::metagame
