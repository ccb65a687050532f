/*
 * Reads the packaged build manifest as JSON into a reflected record, and falls back to a
 * default-constructed one when there is no text to parse.
 */
#include "core/settings/cloud_utils.h"

#include "engine/platform/folders.h"
#include "network/json/custom_importers.h"

namespace tarvil::inline core {

TARVIL_RECORD(ApplicationBuildInfo, Record, scmCommitId, scmBranch, buildNumber, buildStartTime, engineVersion,
              isSceneExport)

Ref<ApplicationBuildInfo> CloudUtils::GetCloudBuildManifest() {
  const auto text = ReadFile(Folders::Packaged() / "BuildManifest.json");
  return text ? FromJson<ApplicationBuildInfo>(Json::Parse(*text)) : ApplicationBuildInfo{};
}

}  // namespace tarvil::inline core
