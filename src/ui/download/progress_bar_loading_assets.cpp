/*
 * Drives a content download through the download service and decides what follows a failure.
 * Starting a run subscribes to the service's events, which feed the bar, report completion or
 * enter OnErrorLoad. That method restarts the run quietly while its error count lasts, and later
 * may open a window that leads back to RestartDownload.
 */
#include "ui/download/progress_bar_loading_assets.h"

#include "content/download/download_assets_service.h"
#include "core/services/services.h"
#include "engine/async/waits.h"

namespace tarvil::ui {
namespace {

content::DownloadAssetsService& Downloads() { return *Services::Get<content::DownloadAssetsService>(); }

}  // namespace

TARVIL_REFLECT(ProgressBarLoadingAssets, Component) {
  TARVIL_FIELDS(uiLoadBackground, modalQuestionWindow, showErrorWindowAfter, countNumberErrors);
  TARVIL_METHODS(StartLoadPreloadedAssets, RestartDownload, StopDownload, SetFullProgress, ResetProgress);
}

void ProgressBarLoadingAssets::StartLoadPreloadedAssets() {
  Subscribe();
  uiLoadBackground->SetLabelLoadingAssets();
  isStopped = false;
  Downloads().LoadAssets();
}

void ProgressBarLoadingAssets::StartLoadSelectAssets(List<String> names) {
  assetsLoading = std::move(names);
  Subscribe();
  RestartDownload();
}

void ProgressBarLoadingAssets::RestartDownload() {
  isStopped = false;
  Downloads().LoadAssets(assetsLoading);
}

void ProgressBarLoadingAssets::StopDownload() {
  // The flag is set before the stop, because the failure that the stop causes reaches OnErrorLoad,
  // which must already see it.
  isStopped = true;
  Downloads().StopDownloadTask();
}

void ProgressBarLoadingAssets::Subscribe() {
  // Clearing first leaves one handler per event after repeated starts; with two, one failure would
  // restart the run twice.
  subscriptions.Clear();
  subscriptions += Downloads().OnProgressSteps.Subscribe(this, &ProgressBarLoadingAssets::OnProgressSteps);
  subscriptions += Downloads().OnErrorLoad.Subscribe(this, &ProgressBarLoadingAssets::OnErrorLoad);
  subscriptions += Downloads().OnAllStepsCompleted.Subscribe(this, &ProgressBarLoadingAssets::OnAllStepsCompleted);
}

void ProgressBarLoadingAssets::OnProgressSteps(float full, float /*step*/) {
  if (full > 0) uiLoadBackground->SetProgress(full);
}

Task<> ProgressBarLoadingAssets::OnErrorLoad(std::exception_ptr error) {
  if (isStopped) co_return;
  // Starting at 3, four failures restart quietly and leave the count at -1. The fifth opens the
  // window, unless it is a hash mismatch, which refills the count and restarts as well.
  if (countNumberErrors >= 0) {
    --countNumberErrors;
  } else if (content::IsFailureOfKind<content::DontEqualHashFileException>(error)) {
    countNumberErrors = showErrorWindowAfter;
  } else {
    co_return ShowErrorWindow(content::MessageOf(error));
  }
  // The run that failed has not ended yet.
  co_await NextFrame();
  // A stop may have come during the awaited frame.
  if (!isStopped) RestartDownload();
}

void ProgressBarLoadingAssets::ShowErrorWindow(const String& message) {
  if (modalQuestionWindow->IsShow()) return;
  Log::Error("Show window error - error load assets bundles file - {}", message);
  modalQuestionWindow->Show(Localization::GetCommon("window_error_download_message"), false);
  modalQuestionWindow->SetTextButtons("", "", Localization::GetCommon("repeat"));
  // Closing the window counts as a repeat too.
  modalQuestionWindow->OnPressClose = {this, &ProgressBarLoadingAssets::OnPressRepeat};
  modalQuestionWindow->OnPressCenter = {this, &ProgressBarLoadingAssets::OnPressRepeat};
}

void ProgressBarLoadingAssets::OnPressRepeat() {
  modalQuestionWindow->Hide();
  countNumberErrors = showErrorWindowAfter;
  RestartDownload();
}

}  // namespace tarvil::ui
