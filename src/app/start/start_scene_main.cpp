/*
 * Runs the start as a chain of callbacks: accepting the terms starts the content download, the
 * loaded content starts the request for the server's documents, and those lead to sign-in. A step
 * that fails opens the question window with that same step as the repeat action, so a retry goes
 * on from there and not from the beginning. The label on the loading background changes as the
 * stages go by.
 */
#include "app/start/start_scene_main.h"

#include "content/bundles/asset_bundles_manager.h"
#include "core/analytics/analytics_service.h"
#include "core/server_data/server_resources_service.h"
#include "core/services/services.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"

namespace tarvil::app {

namespace {

/// Lets the terms window close before the download starts.
constexpr double kPauseBeforeDownload = 0.5;

}  // namespace

TARVIL_REFLECT(StartSceneMain, Component) {
  TARVIL_FIELDS(uiLoadBackground, registration, progressBarLoading, modalQuestionWindow, windowAcceptTermsOfUse,
                initializationLocalize, loadingConstantsLocalize, authorizationLocalize, errorLoadResourcesHeader,
                errorLoadResourcesMessage);
}

TARVIL_REFLECT(CopyResourcesFromSteamAssets, Component) { TARVIL_METHODS(StartCopyResources); }
TARVIL_REFLECT(PreloadImagesFromNet, Component) {}

void StartSceneMain::OnCreate() {
  uiLoadBackground->SetOnlyLabelText(initializationLocalize);
  Log::Info("StartSceneMain.OnCreate");
}

void StartSceneMain::OnStart() {
  Log::Info("StartSceneMain.OnStart");
  // This has to be set before the window is shown, because `ShowWindowAccept` calls it at once
  // when the terms were accepted at an earlier start.
  windowAcceptTermsOfUse->OnPressAccept = {this, &StartSceneMain::StartAsync};
  windowAcceptTermsOfUse->ShowWindowAccept();
}

Task<> StartSceneMain::StartAsync() {
  co_await DelayUnscaled(kPauseBeforeDownload);
  try {
    co_await content::AssetBundlesManager::GetInfoAssetBundleFromStreamingAssets();
  } catch (const Cancelled&) {
    // A cancelled start ends here without the error window; only real load errors are offered for
    // a retry.
    throw;
  } catch (const std::exception& error) {
    co_return OnErrorLoadResource(error.what(), {this, &StartSceneMain::StartAsync});
  }
  Analytics().SendStringEvent("begin_loading_assets_bundles");
  // Set before the load begins, so that its completion cannot be missed.
  progressBarLoading->OnLoadCompleted = {this, &StartSceneMain::OnContentLoaded};
  progressBarLoading->StartLoadPreloadedAssets();
}

void StartSceneMain::OnContentLoaded() {
  Analytics().SendStringEvent("complete_loading_assets_bundles");
  progressBarLoading->SetFullProgress();
  OnStartLoadServerConstants();
}

Task<> StartSceneMain::OnStartLoadServerConstants() {
  Log::Info("OnLoadCompleted");
  uiLoadBackground->SetOnlyLabelText(loadingConstantsLocalize);
  // The new label gets a frame to be drawn before the load begins.
  co_await NextFrame();
  Analytics().SendStringEvent("begin_loading_server_jsons_resources");
  if (co_await Services::Get<ServerResourcesService>()->LoadResources()) {
    Analytics().SendStringEvent("complete_loading_server_jsons_resources");
    // Success leaves here, so what follows runs only when the documents could not be loaded.
    co_return ShowWindows();
  }
  co_await NextFrame();
  OnErrorLoadResource("Error load file", {this, &StartSceneMain::OnStartLoadServerConstants});
}

void StartSceneMain::ShowWindows() {
  uiLoadBackground->SetOnlyLabelText(authorizationLocalize);
  registration->StartAuthReg();
}

// `reason` goes to the log only; the player reads the localized message.
void StartSceneMain::OnErrorLoadResource(std::string_view reason, Callback<> repeat) {
  Log::Error("{}", reason);
  modalQuestionWindow->ShowMessageWindow(errorLoadResourcesMessage, errorLoadResourcesHeader, std::move(repeat));
  modalQuestionWindow->SetTextCenterButton(ui::WindowButton::Repeat);
}

}  // namespace tarvil::app
