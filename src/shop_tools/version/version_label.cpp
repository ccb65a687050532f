/*
 * Puts together the version text of a build and shows it on a label, one optional part after
 * another. The version and its bundle number come through tasks, so the label is written only
 * once, when all the chosen parts are there. Android takes its version from the build asset, other
 * platforms from the device.
 */
#include "shop_tools/version/version_label.h"

#include "content/download/bundle_list.h"
#include "core/game_state/network_values.h"
#include "engine/platform/device.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(BuildInfoAsset, Asset) { TARVIL_FIELDS(dateBuild, androidVersion, applicationBuildInfo, protocol); }

TARVIL_REFLECT(VersionLabel, Component) {
  TARVIL_FIELDS(labelText, buildInfoAsset, isShowVersion, isShowDateBuild, isShowProtocolVersion, isShowCloudeInfo,
                isShowServerUrl);
  TARVIL_METHODS(UpdateInfo, OnPressButton);
}

namespace {

bool IsAndroid() { return Device::Current().platform == PlatformKind::Android; }

// "v.1.4" with bundle 12 becomes "v.1.4 b.12"; without a bundle id the version stays bare. It is
// taken by value so that it outlives the wait.
Task<String> WithBundleId(String version) {
  const String bundleId = co_await content::BundleVersion::GetBundleVersion();
  co_return bundleId.empty() ? version : String(fmt::format("{} b.{}", version, bundleId));
}

}  // namespace

String BuildInfoAsset::GetIOSVersion() { return Device::Current().applicationVersion; }

// On Android, version 1.4 with build 57 gives "v.1.4.57", or "v.1.4" without build information.
// This is no coroutine itself: it passes on the task of `WithBundleId`.
Task<String> BuildInfoAsset::GetVersion() const {
  if (!IsAndroid()) return WithBundleId(fmt::format("v.{}", GetIOSVersion()));
  if (!applicationBuildInfo) return WithBundleId(fmt::format("v.{}", androidVersion));
  return WithBundleId(fmt::format("v.{}.{}", androidVersion, applicationBuildInfo->buildNumber));
}

Task<> VersionLabel::UpdateInfo() {
  // Built apart from the label, which keeps its former text during the wait.
  std::string text;
  const auto addLine = [&text](std::string_view line) { text.append(line).push_back('\n'); };
  if (isShowVersion) addLine(co_await buildInfoAsset->GetVersion());
  // The date is left out on other platforms even when the flag is set.
  if (isShowDateBuild && IsAndroid()) addLine(buildInfoAsset->dateBuild);
  if (isShowProtocolVersion) addLine(fmt::format("p.{}", buildInfoAsset->protocol));
  if (isShowCloudeInfo) addLine(AddCloudInfo());
  if (isShowServerUrl) addLine(NetworkValues::Get().workDomen);
  labelText->SetText(text);
}

String VersionLabel::AddCloudInfo() {
  const auto build = CloudUtils::GetCloudBuildManifest();
  // The text ends in a line break and `addLine` adds one more, so an empty line follows this
  // block.
  return fmt::format("Commit: {}\nStart build time: {}\nBranch: {}\nTarvil version: {}\n", build->scmCommitId,
                     build->buildStartTime, build->scmBranch, build->engineVersion);
}

}  // namespace tarvil::shop_tools
