#pragma once

#include "app/sign_in/registration.h"
#include "app/start/window_accept_terms_of_use.h"
#include "ui/download/progress_bar_loading_assets.h"
#include "ui/scenes/loading_screen.h"

namespace tarvil::app {

/// Leads through the start: the terms of use, the content download, the server's documents, and then sign-in.
/// Each step is reported to analytics, so that those who give up can be counted.
class StartSceneMain : public Component {
 public:
  Handle<ui::UiLoadBackground> uiLoadBackground;
  Handle<Registration> registration;
  Handle<ui::ProgressBarLoadingAssets> progressBarLoading;
  Handle<ui::ModalQuestionWindow> modalQuestionWindow;
  Handle<WindowAcceptTermsOfUse> windowAcceptTermsOfUse;
  LString initializationLocalize;
  LString loadingConstantsLocalize;
  LString authorizationLocalize;
  LString errorLoadResourcesHeader;
  LString errorLoadResourcesMessage;

 private:
  void OnCreate() override;
  void OnStart() override;
  Task<> StartAsync();
  void OnContentLoaded();
  Task<> OnStartLoadServerConstants();
  void ShowWindows();
  void OnErrorLoadResource(std::string_view reason, Callback<> repeat);
};

class CopyResourcesFromSteamAssets : public Component {
 public:
  /// Packaged bundles are read where they lie, so there is nothing to copy.
  void StartCopyResources() {}

  Callback<> Complete;
};

class PreloadImagesFromNet : public Component {};

struct TipsOnLoadingLocalized {
  static String GetRandomLocalized() { return "This Tip"; }
};

}  // namespace tarvil::app
