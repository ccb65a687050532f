#pragma once

#include "core/settings/cloud_utils.h"
#include "engine/assets/asset.h"
#include "engine/async/task.h"
#include "engine/ui/text/text.h"

namespace tarvil::shop_tools {

/// Which build this is. The build writes the game's own, at `kPath`.
class BuildInfoAsset : public Asset {
 public:
  static constexpr const char* kPath = "shop_tools/version/build_info";
  static constexpr int32_t kUnknownProtocol = 9999;

  /// The version that the platform reports for the running application.
  static String GetIOSVersion();
  /// Such as "v.1.4.2.118 b.37", where the last is the id of the build's content.
  Task<String> GetVersion() const;

  String dateBuild;
  String androidVersion;
  Ref<ApplicationBuildInfo> applicationBuildInfo;
  int32_t protocol = kUnknownProtocol;
};

/// Writes a line into its label for each of its switches that is on.
class VersionLabel : public Component {
 public:
  Task<> UpdateInfo();
  static String AddCloudInfo();
  void OnPressButton() {}

  Handle<Text> labelText;
  Ref<BuildInfoAsset> buildInfoAsset;
  bool isShowVersion = false;
  bool isShowDateBuild = false;
  bool isShowProtocolVersion = false;
  bool isShowCloudeInfo = false;
  bool isShowServerUrl = false;

 private:
  void OnStart() override { UpdateInfo(); }
};

}  // namespace tarvil::shop_tools
