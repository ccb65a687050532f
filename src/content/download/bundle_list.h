#pragma once

#include "engine/async/task.h"
#include "engine/base/core/log.h"
#include "engine/base/data/files.h"
#include "engine/reflect/reflect.h"
#include "network/json/custom_importers.h"

// The documents that say what content there is and where it lies.

namespace tarvil::content {

enum class StorageAssetBundle : int32_t { InApplication, Server };

struct AssetInfoBase : Record {
  /// Without a folder; the same on the server and on the device.
  String fileName;
  int64_t fileSizeBytes = 0;
  String hashMd5;
  StorageAssetBundle storage = StorageAssetBundle::InApplication;
};

struct FileAssetInfo : AssetInfoBase {};
struct SceneAssetInfo : AssetInfoBase {};

/// A list of bundles: the server's, or the one that ships with the game.
struct FilesAssetBundleInfo : Record {
  /// Whether a bundle of that name ships with the game. Folder, extension and case do not count.
  bool ExistsAssetFile(const String& name) const;

  int64_t dateBuildUnixTimeSeconds = 0;
  String platform;
  List<Ref<FileAssetInfo>> allAssets;
  List<String> assetsLoadingWhenStartApplication;
};

/// Where on the content server each set of content lies.
struct AssetsConfiguration : Record {
  struct Configuration : Record {
    String configurationName;
    /// With its own trailing "/".
    String pathToRootAssets;
  };

  /// Empty for an unknown configuration.
  String GetUrlToPlatformFolderAssetBundle(const String& fileName, const String& configurationName) const;

  List<Ref<Configuration>> configurations;
  /// This build's, not the server's.
  String bundleId;
};

class BundleVersion {
 public:
  /// Names the folder on the content server that belongs to this build. Absent when it cannot be read.
  static Task<String> GetBundleVersion();
};

struct AssetBundlesStrings {
  static constexpr const char* kFileNameInfoAssetBundle = "InfoAssetBundle.json.txt";
  static constexpr const char* kBundleIdFileName = "bundleId.txt";
  static constexpr const char* kPostfixNameMd5 = ".md5.txt";
  static constexpr const char* kPostfixNameTemp = "_temp";
  /// The servers know this one platform folder, whatever the game runs on.
  static constexpr const char* kPlatform = "Android";

  /// The folder of the bundles that ship with the game.
  static Path PathToFolderSteamAssetsBundles();
};

/// Reads one of the documents above. Logs a text that it cannot read, and throws.
template <class T>
Ref<T> ToObject(std::string_view json) {
  try {
    return FromJson<Ref<T>>(Json::Parse(json));
  } catch (...) {
    Log::Error("{}", json);
    throw;
  }
}

}  // namespace tarvil::content
