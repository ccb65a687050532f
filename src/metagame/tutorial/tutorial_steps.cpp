/*
 * Decides when a tutorial hint is due and ties its answer to the progress kept by TutorialService.
 * Steps derived from StepBase start from entering their scene or from a direct call; ShowHint
 * hands text and place to the service, and the answer records stepName. ShowTutorialWindowMessage
 * works under its localization term instead and also reacts to progress updates. The sign-up
 * question and the settings button set the buttons of a question window themselves.
 */
#include "metagame/tutorial/tutorial_steps.h"

#include "core/services/services.h"
#include "engine/base/text/format.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::metagame {

TARVIL_REFLECT(StepBase, Component) {
  TARVIL_FIELDS(stepName, hintPlace, onHintShown);
  TARVIL_METHODS(CompleteStep, HideStep);
}

TARVIL_REFLECT(TutorialFirstRunScene, StepBase) { TARVIL_FIELDS(textFirstRunScene); }

TARVIL_REFLECT(TutorialStep1, StepBase) {
  TARVIL_FIELDS(textStep1_1, textStep1_3, selectLoader);
  TARVIL_METHODS(StartStep1_1, StartStep1_3);
}

TARVIL_REFLECT(TutorialStep2, StepBase) { TARVIL_FIELDS(textStep2_1); }

TARVIL_REFLECT(TutorialStep2And3GameScene, StepBase) {
  TARVIL_FIELDS(textStep2_3, textStep3_1, textStep3_2);
  TARVIL_METHODS(StartStep2_3, StartStep3_1, StartStep3_2);
}

TARVIL_REFLECT(TutorialStepWindowShow, StepBase) {
  TARVIL_FIELDS(textWindow, isStartOnCreate);
  TARVIL_METHODS(StartStep);
}

TARVIL_REFLECT(ShowTutorialWindowMessage, Component) {
  TARVIL_FIELDS(localizedString, startOnCreate, hintPlace);
  TARVIL_METHODS(OnStartStep);
}

TARVIL_REFLECT(SettingsResetTutorial, Component) {
  TARVIL_FIELDS(modalQuestionWindow, resetTutorialButton);
  TARVIL_METHODS(OnPressReset);
}

void StepBase::OnCreate() {
  if (const auto dispatcher = Services::Get<ui::PreloadSceneDispatcher>()) {
    dispatcher->OnEnterPreloadScene.Subscribe(this, &StepBase::OnEnterPreloadScene);
  }
}

void StepBase::OnEnterPreloadScene(const Handle<ui::PreloadSceneBase>& entered) {
  const auto tutorial = Tutorial();
  if (!tutorial || entered->sceneObject->GetScene() != sceneObject->GetScene()) return;
  if (!tutorial->IsStepCompleted(stepName)) OnSceneSetFocus();
}

void StepBase::CompleteStep() {
  if (const auto tutorial = Tutorial()) tutorial->SetStepCompleted(stepName);
}

void StepBase::HideStep() {
  // Must be built from the same object and method as in ShowHint, as the service finds the hint by
  // comparing callbacks.
  if (const auto tutorial = Tutorial()) tutorial->TakeDownHint({this, &StepBase::OnHintAnswered});
}

void StepBase::ShowHint(const String& text) {
  // Call only after IsDue has returned true: that also proves that the service exists, which is
  // not checked here.
  Tutorial()->ShowTutorialWindowOk(text, {this, &StepBase::OnHintAnswered}, {this, &StepBase::OnHintUp}, hintPlace);
}

void StepBase::OnHintAnswered() {
  // Recorded first, so listeners of onHintShown already find the step done.
  CompleteStep();
  onHintShown.Invoke(false);
}

bool StepBase::IsDue(const String& name) {
  const auto tutorial = Tutorial();
  // Before the server's progress arrives, steps finished in an earlier session would look undone,
  // so nothing is due until then.
  return tutorial && tutorial->IsTutorialEventHasCome && !tutorial->IsStepCompleted(name);
}

void TutorialFirstRunScene::OnSceneSetFocus() {
  // Two names must both be undone for the hint to show: stepName, checked on entering the scene,
  // and the object's name here. The answer records only stepName.
  if (IsDue(sceneObject->name)) ShowHint(textFirstRunScene);
}

void TutorialStep2::OnSceneSetFocus() {
  if (IsDue(sceneObject->name)) ShowHint(textStep2_1);
}

void TutorialStep1::StartStep1_1() {
  const auto tutorial = Tutorial();
  // Shown without waiting for the server's progress. As it has no callbacks, closing it leaves the
  // step open; the question in StartStep1_3 completes it.
  if (tutorial && !tutorial->IsStepCompleted(stepName)) tutorial->ShowTutorialWindowOk(textStep1_1, {}, {}, hintPlace);
}

void TutorialStep1::StartStep1_3(const String& login) {
  const auto tutorial = Tutorial();
  if (!tutorial || tutorial->IsStepCompleted(stepName)) return LoadNext();
  auto& window = *tutorial->GetModalWindow();
  const auto restore = [&window] {
    window.HideHeader(true);
    window.HideButtonClose(true);
  };
  window.HideButtonClose(true);
  tutorial->PlaceHint({});
  window.ShowDialog(Format(textStep1_3.ToString(), login), ui::WindowButton::No, ui::WindowButton::Yes);
  window.HideHeader(false);
  window.HideButtonClose(false);
  // Once OnPressCenter is no longer the hint's callback, the service does not count a hint as up.
  window.OnPressClose = window.OnPressCenter = nullptr;
  window.OnPressLeft = {this, [this, restore] {
                          CompleteStep();
                          LoadNext();
                          restore();
                        }};
  window.OnPressRight = {this, [this, restore, tutorial] {
                           tutorial->SetAllStepsCompleted();
                           tutorial->GetModalWindow()->Hide();
                           LoadNext();
                           restore();
                         }};
}

void TutorialStep1::LoadNext() {
  if (selectLoader) selectLoader->OnLoadScene();
}

void TutorialStep2And3GameScene::ShowIfDue(const LString& text) {
  // The three texts share stepName: once one is answered, the others are no longer due on this
  // component.
  if (IsDue(stepName)) ShowHint(text);
}

void TutorialStepWindowShow::OnCreate() {
  StepBase::OnCreate();
  if (isStartOnCreate) StartStep();
}

void TutorialStepWindowShow::StartStep() {
  if (IsDue(stepName)) ShowHint(textWindow);
}

void ShowTutorialWindowMessage::OnCreate() {
  if (startOnCreate) OnStartStep();
}

void ShowTutorialWindowMessage::OnEnable() {
  if (const auto tutorial = Tutorial()) {
    subscriptions += tutorial->OnTutorialUpdate.Subscribe(this, &ShowTutorialWindowMessage::OnTutorialUpdate);
  }
}

void ShowTutorialWindowMessage::OnStartStep() {
  const auto tutorial = Tutorial();
  // If the progress is not in yet, the subscription made in OnEnable shows the message when it
  // comes.
  if (tutorial && tutorial->IsTutorialEventHasCome) OnTutorialUpdate();
}

void ShowTutorialWindowMessage::OnTutorialUpdate() {
  const auto tutorial = Tutorial();
  const String term = localizedString.mTerm;
  if (!tutorial || tutorial->IsStepCompleted(term)) return;
  // Further updates ask again with the same text, which the service ignores while that hint is up
  // or waiting. The term is recorded, not the translated text, so the step stays done in another
  // language.
  tutorial->ShowTutorialWindowOk(localizedString.ToString(),
                                 {this, [tutorial, term] { tutorial->SetStepCompleted(term); }}, {}, hintPlace);
}

void SettingsResetTutorial::UpdateButton() {
  const auto tutorial = Tutorial();
  resetTutorialButton->SetInteractable(tutorial && !tutorial->GetIsTutorialReset());
}

void SettingsResetTutorial::OnPressReset() {
  auto& window = *modalQuestionWindow;
  window.OnPressLeft = window.OnPressCenter = window.OnPressClose = nullptr;
  window.OnPressRight = {this, &SettingsResetTutorial::Reset};
  window.ShowDialog(Localization::GetSettings("reset_account_request"), ui::WindowButton::No, ui::WindowButton::Yes);
}

void SettingsResetTutorial::Reset() {
  if (const auto tutorial = Tutorial()) tutorial->ResetTutorial();
  // The service clears its list at once, so the button goes inactive without waiting for the
  // server.
  UpdateButton();
}

}  // namespace tarvil::metagame
