#pragma once

#include <map>

#include "content/bundles/info_asset_bundle.h"
#include "engine/base/text/text.h"
#include "engine/scene/world.h"

namespace tarvil::content {

class AssetBundleHumanModelBase;
class AssetBundleModel;

/// The catalogues of the open bundles, by bundle name in any case.
class AssetInfoCollection {
 public:
  /// The first catalogue of a name stays.
  void ParseInfo(const String& bundleName, const Ref<InfoAssetBundle>& catalogue);
  void Forget(const String& bundleName) { contentInfo.erase(bundleName.str()); }

  Ref<InfoAssetBundle> GetAssetLoader(const String& bundleName) const;
  /// Throws `TypeError` for a catalogue of another kind.
  template <class T>
  Ref<T> GetAssetLoaderByType(const String& bundleName) const {
    const Ref<InfoAssetBundle> catalogue = GetAssetLoader(bundleName);
    if (catalogue && !catalogue.As<T>()) throw TypeError("The catalogue of " + bundleName + " is of another kind.");
    return catalogue.As<T>();
  }

 private:
  std::map<std::string, Ref<InfoAssetBundle>, LessIgnoreCase> contentInfo;
};

/// Opens bundles, keeps their catalogues and loads through them. Reach it through `LoadModelFromAssetBundles`.
class AssetBundlesLoader : public WorldSystem {
 public:
  Task<List<String>> LoadAssetBundlesFromDisk(List<String> namesBundles, bool forceReplace);
  Task<List<String>> LoadSceneBundlesFromDisk(List<String> namesBundles, bool forceReplace);
  Task<> UpdateInfoContent(List<String> namesBundles);
  bool UnloadBundles(const List<String>& namesBundles);
  List<String> GetLoadedBundle() const;

  Task<Handle<SceneObject>> LoadAssetBundleModelByName(String bundleName, String modelName,
                                                       bool isInstanceObjectInScene);
  Task<Handle<AssetBundleModel>> LoadAssetModelIn(String modelName, String type, String name, String skinName);
  Task<Handle<AssetBundleModel>> LoadAssetGunModel(String modelName, String name, String skinName);
  Task<Handle<AssetBundleHumanModelBase>> LoadAssetHumanModel(String modelName);

  /// Absent until the first catalogue update.
  Ref<AssetInfoCollection> assetInfo;

 private:
  Ref<InfoAssetBundle> FindCatalogue(const String& bundleName) const;
  void ForgetCatalogues(const List<String>& namesBundles);
  template <class Model>
  Task<Handle<Model>> PlaceModel(String bundleName, String modelName, String itemName);
};

}  // namespace tarvil::content
