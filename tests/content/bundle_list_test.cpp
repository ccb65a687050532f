/*
 * Checks two kinds of parsed settings: the configurations that give a bundle's download address,
 * and the list that tells which bundles ship with the application. Both are read from JSON text
 * and then queried directly.
 */
#include "content/content_test.h"

namespace tarvil::content {
namespace {

using BundleList = ContentTest;

TEST_F(BundleList, BuildsTheAddressOfAFileFromTheNamedConfigurationAndTheBuildsFolder) {
  NetworkValues::Get().SetWorkServerDomain("example.test");
  // Names match by exact case and the first match wins: "Default" gives release/ and never
  // second/, "default" gives lower/, and "DEFAULT" gives an empty address.
  const auto configuration = ToObject<AssetsConfiguration>(R"({"configurations": [
      {"configurationName": "default", "pathToRootAssets": "lower/"},
      {"configurationName": "Default", "pathToRootAssets": "release/"},
      {"configurationName": "Default", "pathToRootAssets": "second/"}]})");
  const String root = "http://example.test/assets/";
  const struct {
    // An empty or null id leaves its folder out of the path, without a doubled slash.
    String bundleId;
    String configurationName;
    String url;
  } cases[] = {
      {"105", "Default", root + "release/Android/105/common"},
      {"", "Default", root + "release/Android/common"},
      {nullptr, "Default", root + "release/Android/common"},
      {"7", "default", root + "lower/Android/7/common"},
      {"7", "DEFAULT", ""},
  };
  for (const auto& [bundleId, configurationName, url] : cases) {
    SCOPED_TRACE(configurationName + "/" + bundleId);
    configuration->bundleId = bundleId;
    EXPECT_EQ(configuration->GetUrlToPlatformFolderAssetBundle("common", configurationName), url);
  }
  EXPECT_EQ(ToObject<AssetsConfiguration>("{}")->GetUrlToPlatformFolderAssetBundle("common", "Default"), "");
}

TEST_F(BundleList, TellsShippedBundlesByNameAloneAndReadsStorageInAnyCase) {
  const auto list = ToObject<FilesAssetBundleInfo>(R"({"allAssets": [
      {"fileName": "desert", "storage": "inapplication"},
      {"fileName": "canyon", "storage": "server"},
      {"fileName": "summit", "storage": "Somewhere"}],
      "assetsLoadingWhenStartApplication": []})");
  EXPECT_EQ(list->allAssets[1]->storage, StorageAssetBundle::Server);
  // An unknown storage value falls back to InApplication, which is why summit counts as shipped
  // below.
  EXPECT_EQ(list->allAssets[2]->storage, StorageAssetBundle::InApplication);
  // Folder, extension and case are dropped before comparing, so "Maps/Desert.pack" is looked up as
  // desert.
  for (const char* name : {"desert", "Maps/Desert.pack", "DESERT.bundle", "summit"}) {
    EXPECT_TRUE(list->ExistsAssetFile(name)) << name;
  }
  // Canyon is listed but stored on the server, and "dese" and "desert2" show that the whole name
  // has to match.
  for (const char* name : {"canyon", "Canyon.pack", "", "dese", "desert2"}) {
    EXPECT_FALSE(list->ExistsAssetFile(name)) << name;
  }
  // A list that was never filled must answer no instead of failing.
  EXPECT_FALSE(FilesAssetBundleInfo().ExistsAssetFile("desert"));
}

}  // namespace
}  // namespace tarvil::content
