#pragma once

#include "engine/async/task.h"
#include "engine/base/data/files.h"
#include "engine/base/text/string.h"

namespace tarvil::inline core {

/// Holds one of the two.
struct FileReadResult {
  String text;
  String error;
};

struct FileUtils {
  static Path GetFullPathToPersistentDataPath(std::string_view fileName);
  /// A file in the folder of the bundles that ship with the game.
  static Path GetPlatformPathToStreamingAssets(std::string_view fileName);
  static Task<FileReadResult> ReadFileFromStreamingAssetsWithPlatform(String fileName);
};

struct DownloadUtils {
  struct ResultLoadingContext {
    bool IsError() const { return !error.empty(); }

    String url;
    String json;
    String error;
  };

  /// One GET. A failure is told in the result.
  static Task<ResultLoadingContext> DownloadTextFile(String url);
};

}  // namespace tarvil::inline core
