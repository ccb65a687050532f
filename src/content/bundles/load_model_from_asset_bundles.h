#pragma once

#include "content/bundles/asset_bundles_loader.h"
#include "content/bundles/bundle_names.h"

namespace tarvil::content {

/// The road from a bundle's name and an object's name to the object. Preload a bundle before loading from it.
/// What is missing gives an unset result.
class LoadModelFromAssetBundles {
 public:
  /// Opens the bundles and registers their catalogues; gives the names of those that are open.
  static Task<List<String>> PreloadAssetBundleAsync(List<String> assets, bool forceReplace = false) {
    return Loader().LoadAssetBundlesFromDisk(std::move(assets), forceReplace);
  }
  /// The same for scenes' bundles, which have no catalogue.
  static Task<List<String>> PreloadSceneAssetFromDisk(List<String> assets, bool forceReplace = false) {
    return Loader().LoadSceneBundlesFromDisk(std::move(assets), forceReplace);
  }
  static bool UnloadBundles(const List<String>& namesBundles) { return Loader().UnloadBundles(namesBundles); }

  /// A new soldier in the active scene.
  static Task<Handle<AssetBundleHumanModelBase>> LoadAssetHumanModelAsynx(String modelName) {
    return Loader().LoadAssetHumanModel(std::move(modelName));
  }
  /// A new copy of the rifle `name` in the active scene. The caller applies the camouflage.
  static Task<Handle<AssetBundleModel>> LoadAssetGunModelAsync(String modelName, String name, String skinName) {
    return Loader().LoadAssetGunModel(std::move(modelName), std::move(name), std::move(skinName));
  }
  static Task<Handle<SceneObject>> LoadAssetBundleFromNameAsync(String bundleName, String nameModel,
                                                                bool isInstanceObjectInScene) {
    return Loader().LoadAssetBundleModelByName(std::move(bundleName), std::move(nameModel), isInstanceObjectInScene);
  }

  /// Absent before the first preload.
  static Ref<AssetInfoCollection> GetAssetInfosCollection() { return Loader().assetInfo; }
  template <class T>
  static Ref<T> GetInfoAssetBundleByNameAsset(const String& nameAsset) {
    const Ref<AssetInfoCollection> catalogues = GetAssetInfosCollection();
    return catalogues ? catalogues->GetAssetLoaderByType<T>(nameAsset) : nullptr;
  }

 private:
  static AssetBundlesLoader& Loader() { return World::System<AssetBundlesLoader>(); }
};

}  // namespace tarvil::content
