/*
 * Moves the inventory screen's panels in three independent ways. InventoryUiAnimator resets the
 * tabs and plays the lower panel's entrance once per reset. InventoryMenuAnimator swaps section
 * panels, remembering the current one in currentShow and its running fade in fading.
 * InventaryAnimation plays named clips on the screen's edges, and its larger transitions are built
 * from the smaller ones.
 */
#include "inventory/screens/shell/inventory_animators.h"

#include "engine/animation/animation.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InventoryUiAnimator, Component) {
  TARVIL_FIELDS(thingsTabSelect, additionsTabSelect, thingsCanvasGroup, showDownPanelAnimation, durationShow);
}
TARVIL_REFLECT(InventoryMenuAnimator, Component) {
  TARVIL_FIELDS(rifleUpdateSelectorAnimation, clothesUpdateSelectorAnimation, skinSelectorAnimation,
                additionsSelectorAnimation, thingSelectorAnimation, buttonsEdges, speedShowHide);
  TARVIL_METHODS(ShowUpdateRifle, ShowUpdateClothes, ShowSkinSelector, ShowAdditionsSelector, ShowType, Enable, Disable,
                 ShowButtonsEdges);
}
TARVIL_REFLECT(InventaryAnimation, Component) {
  TARVIL_FIELDS(topBarInventary, middleLeftInventary, middleRightInventary, botBarInventary, backBtn);
  TARVIL_METHODS(TransitionToInvenary, TransitionInvenary, TransitionFromInvenaryToMainMenu,
                 TransitionFromInvenaryToModeSelection, TransitionFromModeSelectionToInventary, TopBarStart,
                 TopBarReturn, BackBtnStart, BackBtnReturn, MiddleLeftInventaryStart, MiddleLeftInventaryReturn,
                 MiddleRightInventaryStart, MiddleRightInventaryReturn, BotBarInventaryStart, BotBarInventaryReturn);
}

void InventoryUiAnimator::ResetToStartButtons() {
  thingsTabSelect->DisableAllTabs();
  DisableAdditions();
  DisableAdditionsInteractable();
  isShow = false;
  // The routines stop before the value is set to 0, since a running entrance could otherwise move
  // it on again. With isShow cleared, the next ShowDownPanel plays from the start.
  StopAllRoutines();
  showDownPanelAnimation->ChangeValue(0);
}

void InventoryUiAnimator::SetAdditionsInteractable(bool isInteractable) {
  constexpr float kDimmedAlpha = 0.5f;
  thingsCanvasGroup->SetAlpha(isInteractable ? 1 : kDimmedAlpha);
  thingsCanvasGroup->SetInteractable(isInteractable);
}

void InventoryUiAnimator::ShowDownPanel() {
  // The exchange returns the old flag while setting it, so a second call before a reset starts
  // nothing.
  if (!std::exchange(isShow, true)) StartRoutine(showDownPanelAnimation->PlayToTime(durationShow));
}

void InventoryMenuAnimator::OnCreate() {
  // SwitchTo hides only the panel it showed last, so one left active in the scene would otherwise
  // stay beside the first one chosen.
  for (const Panel& panel : {rifleUpdateSelectorAnimation, clothesUpdateSelectorAnimation, skinSelectorAnimation,
                             additionsSelectorAnimation, thingSelectorAnimation}) {
    if (panel) panel->sceneObject->Hide();
  }
}

void InventoryMenuAnimator::SwitchTo(const Panel& panel) {
  // The panel that stays keeps its pose; another, or one whose fade was cut short, fades in.
  const bool fadesIn = panel && (panel != currentShow || panel->saveValue < AnimationToTime::kLastClipTime);
  // Hiding comes before showing because both may be the same panel, which would otherwise end up
  // hidden. A null panel just hides the current one.
  if (currentShow) currentShow->sceneObject->Hide();
  if (panel) panel->sceneObject->Show();
  currentShow = panel;
  // While this component is inactive the panel appears without a fade; if its saved value is still
  // short of the end, a later call for it fades it in.
  if (!fadesIn || !IsActiveAndEnabled()) return;
  // Two fades never overlap here: the old one is stopped before its handle is replaced.
  fading.Stop();
  fading = StartRoutine(Show(panel));
}

// The panel and callback are taken by value, because the routine outlives the call that started it
// and uses them after the wait.
Routine InventoryMenuAnimator::Play(Panel panel, bool isReversed, Callback<> onEnd) {
  panel->sceneObject->Show();
  co_await TimedRoutineHelpers::ChageFloatToTime2(*this, speedShowHide, isReversed, {panel, &ITime::ChangeValue});
  onEnd();
}

Routine InventoryMenuAnimator::PlayShow(std::vector<TimedRoutineHelpers::Step> enums) {
  return TimedRoutineHelpers::StartRoutineSequence(*this, std::move(enums));
}

void InventaryAnimation::TransitionToInvenary() {
  BackBtnStart();
  TransitionFromModeSelectionToInventary();
}

// Moves out only the left and right middle parts; the bottom bar and back button stay for the
// callers below to add.
void InventaryAnimation::TransitionInvenary() {
  MiddleLeftInventaryReturn();
  MiddleRightInventaryReturn();
}

// Leaving for the main menu also takes the back button away, while leaving for the mode selection
// keeps it.
void InventaryAnimation::TransitionFromInvenaryToMainMenu() {
  BackBtnReturn();
  TransitionFromInvenaryToModeSelection();
}

void InventaryAnimation::TransitionFromInvenaryToModeSelection() {
  TransitionInvenary();
  BotBarInventaryReturn();
}

void InventaryAnimation::TransitionFromModeSelectionToInventary() {
  MiddleLeftInventaryStart();
  MiddleRightInventaryStart();
  BotBarInventaryStart();
}

void InventaryAnimation::Play(const Handle<SceneObject>& object, const char* clip) {
  object->GetComponent<Animation>()->Play(clip);
}

}  // namespace tarvil::inventory
