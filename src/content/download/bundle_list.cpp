/*
 * Registers the fields of the content documents and answers two questions from them: whether a
 * bundle ships with the game, and where a file lies on the content server. It also reads this
 * build's id and keeps it in a world system for later calls.
 */
#include "content/download/bundle_list.h"

#include "core/game_state/network_values.h"
#include "core/server_data/file_utils.h"
#include "engine/assets/archive.h"
#include "engine/base/text/text.h"
#include "engine/scene/world.h"

namespace tarvil::content {
namespace {

struct KnownBundleId : WorldSystem {
  String bundleId;
};

// Exists for the call alone, which registers the enum's importer during static initialization; the
// value is not read.
[[maybe_unused]] const bool kStorageIsReadByName = CustomImporters::RegistryEnum<StorageAssetBundle>();

}  // namespace

TARVIL_ENUM(StorageAssetBundle, InApplication, Server)
TARVIL_RECORD(AssetInfoBase, Record, fileName, fileSizeBytes, hashMd5, storage)
TARVIL_RECORD(FileAssetInfo, AssetInfoBase)
TARVIL_RECORD(SceneAssetInfo, AssetInfoBase)
TARVIL_RECORD(FilesAssetBundleInfo, Record, dateBuildUnixTimeSeconds, platform, allAssets,
              assetsLoadingWhenStartApplication)
TARVIL_RECORD(AssetsConfiguration::Configuration, Record, configurationName, pathToRootAssets)
TARVIL_RECORD(AssetsConfiguration, Record, configurations, bundleId)

bool FilesAssetBundleInfo::ExistsAssetFile(const String& name) const {
  if (name.empty()) return false;
  return allAssets.Any([&](const Ref<FileAssetInfo>& entry) {
    // Only the requested name is reduced to its stem; the listed name is compared whole.
    // "maps/Dust.bundle" thus matches an entry "dust", provided it is stored in the application.
    return entry->storage == StorageAssetBundle::InApplication && EqualsIgnoreCase(entry->fileName, EntryStem(name));
  });
}

String AssetsConfiguration::GetUrlToPlatformFolderAssetBundle(const String& fileName,
                                                              const String& configurationName) const {
  const Ref<Configuration> chosen =
      configurations.Find([&](const auto& entry) { return entry->configurationName == configurationName; });
  if (!chosen) return "";
  // Nothing is inserted between these parts, so the root path must bring its own "/". Root
  // "main/", id "42" and file "a.txt" give the server followed by "main/Android/42/a.txt"; without
  // an id, the "42/" is left out.
  String url = NetworkValues::Get().assetBundlesServer + chosen->pathToRootAssets + AssetBundlesStrings::kPlatform;
  if (!bundleId.empty()) url += "/" + bundleId;
  return url + "/" + fileName;
}

Task<String> BundleVersion::GetBundleVersion() {
  String& bundleId = World::System<KnownBundleId>().bundleId;
  // Tests for null, not for empty: an id file that was read but had no text is not read again,
  // while a null result is tried anew on the next call.
  if (!bundleId.IsNull()) co_return bundleId;
  bundleId = (co_await FileUtils::ReadFileFromStreamingAssetsWithPlatform(AssetBundlesStrings::kBundleIdFileName)).text;
  if (bundleId.empty()) Log::Error("Dont load file {}", AssetBundlesStrings::kBundleIdFileName);
  co_return bundleId;
}

Path AssetBundlesStrings::PathToFolderSteamAssetsBundles() { return FileUtils::GetPlatformPathToStreamingAssets(""); }

}  // namespace tarvil::content
