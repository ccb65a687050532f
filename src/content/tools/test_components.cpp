/*
 * Two components for trying things by hand: one loads the first-person arms and gives them a
 * rifle, the other downloads a file and writes its progress and outcome to a label. The downloader
 * lives from enabling to disabling, so each enabling starts with a new one.
 */
#include "content/tools/test_components.h"

#include "content/bundles/load_asset_bundle_utils.h"
#include "content/download/download_errors.h"
#include "core/game_state/network_values.h"
#include "core/server_data/file_utils.h"
#include "engine/base/text/format.h"

namespace tarvil::content {

TARVIL_REFLECT(TestLoadArmsGunAsync, Component) {
  TARVIL_FIELDS(gunName);
  TARVIL_METHODS(LoadArms, Arms, SetAim, SetReload, SetHit, SetShoot);
}
TARVIL_REFLECT(ResumeDownloaderComponent, Component) { TARVIL_FIELDS(label, file); }

Task<> TestLoadArmsGunAsync::LoadArms() {
  const Handle<AssetBundleCamWithArms> loaded = co_await LoadAssetBundleUtils::LoadCamWithArms();
  // The old arms go only after the new ones have arrived, so they stay usable during the load.
  if (arms) arms->sceneObject->DestroyNow();
  arms = loaded;
  arms->sceneObject->SetParent(sceneObject);
}

Task<> TestLoadArmsGunAsync::Arms() {
  co_await LoadArms();
  co_await arms->SetGun(gunName, "Web");
}

void ResumeDownloaderComponent::OnEnable() {
  downloader.emplace();
  // Both actions are set before the start, so that no early progress or result is missed.
  downloader->DownloadProgressChanged.SetAction({this, &ResumeDownloaderComponent::OnProgress});
  downloader->DownloadFileCompleted.SetAction({this, &ResumeDownloaderComponent::OnCompleted});
  downloader->StartLoadFile(NetworkValues::Get().assetBundlesServer + file,
                            FileUtils::GetFullPathToPersistentDataPath("download_test"));
}

void ResumeDownloaderComponent::OnProgress(const WebClientResume::Progress& progress) {
  label->SetText(ToText(progress.Fraction()));
}

void ResumeDownloaderComponent::OnCompleted(const WebClientResume::FileLoadComplete& outcome) {
  label->SetText(outcome.exception ? MessageOf(outcome.exception) : outcome.pathToFile.string());
}

}  // namespace tarvil::content
