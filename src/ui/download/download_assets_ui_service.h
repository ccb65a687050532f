#pragma once

#include "core/services/service.h"
#include "ui/download/progress_bar_loading_assets.h"
#include "ui/windows/modal_window.h"

namespace tarvil::ui {

/// The window that downloads locations on demand. It closes itself when the run has finished.
class DownloadAssetsUiService : public Component, public IService {
 public:
  static Handle<DownloadAssetsUiService> Create();

  /// During another run the names are dropped, so check for the bundles again in `OnLoadCompleted`.
  void StartDownloadAllFiles(List<String> sceneNames);
  bool IsShowLoading() const { return rootContent->IsActiveSelf(); }
  void HideWindow();
  void PressStop() { progressBarLoading->StopDownload(); }

  Handle<ProgressBarLoadingAssets> progressBarLoading;
  Handle<ModalWindow> animationShowHide;
  Handle<SceneObject> rootContent;
  /// Set by whoever opens the window.
  Callback<> OnLoadCompleted;

 private:
  void OnRunCompleted();
};

}  // namespace tarvil::ui
