#pragma once

#include <exception>

#include "engine/async/task.h"
#include "engine/base/core/event.h"
#include "ui/scenes/loading_screen.h"
#include "ui/windows/modal_question_window.h"

namespace tarvil::ui {

/// Runs a content download on a loading view. It restarts a failed run a few times, and then asks the player.
class ProgressBarLoadingAssets : public Component {
 public:
  /// The bundles that every start needs.
  void StartLoadPreloadedAssets();
  /// Those, and the named ones.
  void StartLoadSelectAssets(List<String> names);
  void RestartDownload();
  /// The failure that this causes restarts nothing, nor does any other until the next start.
  void StopDownload();

  void SetFullProgress() { uiLoadBackground->SetProgress(1); }
  void ResetProgress() { uiLoadBackground->SetProgress(0); }

  Handle<UiLoadBackground> uiLoadBackground;
  Handle<ModalQuestionWindow> modalQuestionWindow;
  Callback<> OnLoadCompleted;
  int32_t showErrorWindowAfter = 3;
  /// Errors restart the run silently until this has dropped below 0.
  int32_t countNumberErrors = 3;

 private:
  void OnCreate() override { uiLoadBackground->HideProgressLine(); }

  void Subscribe();
  void OnProgressSteps(float full, float step);
  void OnAllStepsCompleted() { OnLoadCompleted(); }
  Task<> OnErrorLoad(std::exception_ptr error);
  void ShowErrorWindow(const String& message);
  void OnPressRepeat();

  List<String> assetsLoading;
  bool isStopped = false;
  Subscriptions subscriptions;
};

}  // namespace tarvil::ui
