#pragma once

#include "content/download/resume_downloader.h"
#include "content/models/asset_bundle_cam_with_arms.h"
#include "engine/ui/text/text.h"

namespace tarvil::content {

/// Tries the first-person arms, which it holds under its own object.
class TestLoadArmsGunAsync : public Component {
 public:
  Task<> LoadArms();
  /// New arms, with the rifle `gunName`.
  Task<> Arms();
  void SetAim() { Set("Aim"); }
  void SetReload() { Set("Reload"); }
  void SetHit() { Set("Hit"); }
  void SetShoot() { Set("Shoot"); }

  String gunName;
  Handle<AssetBundleCamWithArms> arms;

 private:
  void OnCreate() override { LoadArms(); }
  void Set(AnimatorId parameter) { arms->GetAnimator()->SetBool(parameter, true); }
};

/// Tries the downloader on one file of the content server while it is enabled, and shows how far it has come.
class ResumeDownloaderComponent : public Component {
 public:
  Handle<Text> label;
  /// Under the root of the content.
  String file;

 private:
  void OnEnable() override;
  void OnDisable() override { downloader.reset(); }
  void OnProgress(const WebClientResume::Progress& progress);
  void OnCompleted(const WebClientResume::FileLoadComplete& outcome);

  std::optional<WebClientResume> downloader;
};

}  // namespace tarvil::content
