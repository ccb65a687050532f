#pragma once

#include "engine/reflect/reflect.h"

namespace tarvil::inline core {

/// What a build service says of the build that it made.
struct ApplicationBuildInfo : Record {
  String scmCommitId;
  String scmBranch;
  String buildNumber;
  String buildStartTime;
  String engineVersion;
  bool isSceneExport = false;
};

struct CloudUtils {
  /// From "BuildManifest.json" among the packaged files; an empty record for a build without one.
  static Ref<ApplicationBuildInfo> GetCloudBuildManifest();
};

}  // namespace tarvil::inline core
