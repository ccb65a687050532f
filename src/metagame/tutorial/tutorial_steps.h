#pragma once

#include "core/localization/localization.h"
#include "engine/ui/controls/button.h"
#include "metagame/tutorial/model/tutorial_service.h"
#include "ui/scenes/preload_scene_base.h"
#include "ui/scenes/scene_buttons.h"

namespace tarvil::metagame {

/// One hint of the tutorial, shown until the player has closed it once.
class StepBase : public Component {
 public:
  /// Runs when the step's scene is entered and the step is not done.
  virtual void OnSceneSetFocus() {}
  virtual void CompleteStep();
  /// Takes this step's hint down, for its moment has passed. A hint that was up has been met, so the step is done; one
  /// that still waited for its turn comes next time.
  void HideStep();

  String stepName;
  HintPlace hintPlace;
  /// True when the step's hint goes up, false when it is answered or taken down.
  SignalBool onHintShown;

 protected:
  void OnCreate() override;
  /// The progress has arrived and does not hold `name`.
  static bool IsDue(const String& name);
  /// After any hint that is up; answering it completes the step.
  void ShowHint(const String& text);

 private:
  void OnEnterPreloadScene(const Handle<ui::PreloadSceneBase>& entered);
  void OnHintUp() { onHintShown.Invoke(true); }
  void OnHintAnswered();
};

/// Greets the player when its scene is entered. The object is named like the step.
class TutorialFirstRunScene : public StepBase {
 public:
  void OnSceneSetFocus() override;

  LString textFirstRunScene;
};

/// The hints of signing up: the first one, and the offer to skip them all.
class TutorialStep1 : public StepBase {
 public:
  void StartStep1_1();
  /// Asks whether the player with this login wants to skip the hints, then goes on to the next scene.
  void StartStep1_3(const String& login);

  LString textStep1_1;
  /// Holds {0} for the login.
  LString textStep1_3;
  Handle<ui::SelectSceneLoader> selectLoader;

 private:
  void LoadNext();
};

/// Shown when its scene is entered. The object is named like the step.
class TutorialStep2 : public StepBase {
 public:
  void OnSceneSetFocus() override;

  LString textStep2_1;
};

/// The hints of the first battle, each started by an event of the battle.
class TutorialStep2And3GameScene : public StepBase {
 public:
  void StartStep2_3() { ShowIfDue(textStep2_3); }
  void StartStep3_1() { ShowIfDue(textStep3_1); }
  void StartStep3_2() { ShowIfDue(textStep3_2); }

  LString textStep2_3;
  LString textStep3_1;
  LString textStep3_2;

 private:
  void ShowIfDue(const LString& text);
};

/// A hint started by a scene event, or as soon as it is made.
class TutorialStepWindowShow : public StepBase {
 public:
  void StartStep();

  LString textWindow;
  bool isStartOnCreate = false;

 protected:
  void OnCreate() override;
};

/// A hint whose term is also its step's name.
class ShowTutorialWindowMessage : public Component {
 public:
  void OnStartStep();

  LString localizedString;
  bool startOnCreate = true;
  HintPlace hintPlace;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnTutorialUpdate();

  Subscriptions subscriptions;
};

/// The settings' button that starts the hints again, after a question.
class SettingsResetTutorial : public Component {
 public:
  void OnPressReset();

  Handle<ui::ModalQuestionWindow> modalQuestionWindow;
  Handle<Button> resetTutorialButton;

 private:
  void OnEnable() override { UpdateButton(); }
  void UpdateButton();
  void Reset();
};

}  // namespace tarvil::metagame
