#pragma once

#include "core/common/extensions.h"
#include "core/motion/animation_to_time.h"
#include "core/motion/timed_routine_helpers.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/tabs/tab_panel.h"

namespace tarvil::inventory {

/// The states of the tab bar, the section bar and the strip.
class InventoryUiAnimator : public Component {
 public:
  /// As they are before the screen has loaded.
  void ResetToStartButtons();
  /// Leaves no section selected.
  void DisableAdditions() { additionsTabSelect->DisableAllTabs(); }
  void DisableAdditionsInteractable() { SetAdditionsInteractable(false); }
  void EnableAdditionsInteractable() { SetAdditionsInteractable(true); }
  /// Plays only the first time after a reset.
  void ShowDownPanel();

  Handle<ui::TabPanel> thingsTabSelect;
  Handle<ui::TabPanel> additionsTabSelect;
  Handle<CanvasGroup> thingsCanvasGroup;
  Handle<AnimationToTime> showDownPanelAnimation;
  float durationShow = 1;

 private:
  void SetAdditionsInteractable(bool isInteractable);

  bool isShow = false;
};

/// Shows the panel that belongs to the open section, one at a time, each fading in as it comes.
class InventoryMenuAnimator : public Component {
 public:
  using Panel = Handle<AnimationToTime>;

  void ShowUpdateRifle() { SwitchTo(rifleUpdateSelectorAnimation); }
  void ShowUpdateClothes() { SwitchTo(clothesUpdateSelectorAnimation); }
  void ShowSkinSelector() { SwitchTo(skinSelectorAnimation); }
  void ShowAdditionsSelector() { SwitchTo(additionsSelectorAnimation); }
  void ShowType() { SwitchTo(thingSelectorAnimation); }
  /// Of the component's object, when there is a component.
  void Enable(const Handle<Component>& component) { Extensions::Show(component); }
  void Disable(const Handle<Component>& component) { Extensions::Hide(component); }
  /// The edges stay as the scene has them.
  void ShowButtonsEdges(bool /*isShow*/) {}

  // These play a panel's animation, and leave it active.
  Routine Show(Panel show, Callback<> onEnd = {}) { return Play(std::move(show), false, std::move(onEnd)); }
  Routine Hide(Panel hide, Callback<> onEnd = {}) { return Play(std::move(hide), true, std::move(onEnd)); }
  Routine PlayShow(std::vector<TimedRoutineHelpers::Step> enums);

  Panel rifleUpdateSelectorAnimation;
  Panel clothesUpdateSelectorAnimation;
  Panel skinSelectorAnimation;
  Panel additionsSelectorAnimation;
  Panel thingSelectorAnimation;
  Panel buttonsEdges;
  float speedShowHide = 0.1f;

 private:
  void OnCreate() override;
  void SwitchTo(const Panel& panel);
  Routine Play(Panel panel, bool isReversed, Callback<> onEnd);

  Panel currentShow;
  Routine fading;
};

/// Slides the screen's four edges and its back button in and out. Each of the objects has an `Animation`.
class InventaryAnimation : public Component {
 public:
  void TransitionToInvenary();
  void TransitionInvenary();
  void TransitionFromInvenaryToMainMenu();
  void TransitionFromInvenaryToModeSelection();
  void TransitionFromModeSelectionToInventary();

  void TopBarStart() { Play(topBarInventary, "TopBarStart"); }
  /// The top bar stays.
  void TopBarReturn() {}
  void BackBtnStart() { Play(backBtn, "OptionsBtnStart"); }
  void BackBtnReturn() { Play(backBtn, "OptionsBtnReturn"); }
  void MiddleLeftInventaryStart() { Play(middleLeftInventary, "MiddleLeftStart"); }
  void MiddleLeftInventaryReturn() { Play(middleLeftInventary, "MiddleLeftReturn"); }
  void MiddleRightInventaryStart() { Play(middleRightInventary, "MiddleRightStart"); }
  void MiddleRightInventaryReturn() { Play(middleRightInventary, "MiddleRightReturn"); }
  void BotBarInventaryStart() { Play(botBarInventary, "BotBarStart"); }
  void BotBarInventaryReturn() { Play(botBarInventary, "BotBarReturn"); }

  Handle<SceneObject> topBarInventary;
  Handle<SceneObject> middleLeftInventary;
  Handle<SceneObject> middleRightInventary;
  Handle<SceneObject> botBarInventary;
  Handle<SceneObject> backBtn;

 private:
  static void Play(const Handle<SceneObject>& object, const char* clip);
};

}  // namespace tarvil::inventory
