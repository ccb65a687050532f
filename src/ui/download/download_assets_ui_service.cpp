/*
 * Runs a window around a content download. The progress component does the loading and calls back
 * into OnRunCompleted, which closes the window and then tells the opener.
 */
#include "ui/download/download_assets_ui_service.h"

#include "core/services/service_templates.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(DownloadAssetsUiService, Component) {
  TARVIL_FIELDS(progressBarLoading, animationShowHide, rootContent);
  TARVIL_METHODS(HideWindow, PressStop);
}

Handle<DownloadAssetsUiService> DownloadAssetsUiService::Create() {
  return ServiceTemplates::CreateServiceFromTemplate<DownloadAssetsUiService>();
}

void DownloadAssetsUiService::StartDownloadAllFiles(List<String> sceneNames) {
  sceneObject->Show();
  // A run may have given up while the window was closed.
  progressBarLoading->modalQuestionWindow->Hide();
  rootContent->Show();
  animationShowHide->Show();
  // The bar ignores reports of zero, so the last run's value would otherwise stay until there is
  // new progress.
  progressBarLoading->ResetProgress();
  progressBarLoading->OnLoadCompleted = {this, &DownloadAssetsUiService::OnRunCompleted};
  progressBarLoading->StartLoadSelectAssets(std::move(sceneNames));
}

void DownloadAssetsUiService::HideWindow() {
  rootContent->Hide();
  animationShowHide->Hide();
}

void DownloadAssetsUiService::OnRunCompleted() {
  // Hiding comes first, so a callback that opens the window again does not have it closed behind
  // it.
  HideWindow();
  OnLoadCompleted();
}

}  // namespace tarvil::ui
