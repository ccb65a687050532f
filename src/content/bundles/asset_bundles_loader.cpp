/*
 * Opens bundles through AssetBundlesManager and keeps the catalogue of each, through which models
 * are then found. LoadAssetBundlesFromDisk has to run before a model is asked for, since a bundle
 * without a catalogue gives null. Scene bundles are opened without reading one. The typed model
 * loaders meet in PlaceModel, which copies the original into the scene and marks the copy with its
 * bundle.
 */
#include "content/bundles/asset_bundles_loader.h"

#include "content/bundles/asset_bundles_manager.h"
#include "content/bundles/bundle_names.h"
#include "content/models/asset_bundle_human_model.h"
#include "engine/base/core/log.h"

namespace tarvil::content {
namespace {

constexpr const char* kNameInfoAsset = "Info.asset";
constexpr const char* kGunType = "Gun";

}  // namespace

void AssetInfoCollection::ParseInfo(const String& bundleName, const Ref<InfoAssetBundle>& catalogue) {
  // The first catalogue under a name stays; a second is ignored. To replace one, it must be
  // forgotten first.
  contentInfo.try_emplace(bundleName.str(), catalogue);
}

Ref<InfoAssetBundle> AssetInfoCollection::GetAssetLoader(const String& bundleName) const {
  const auto found = contentInfo.find(bundleName.str());
  return found == contentInfo.end() ? nullptr : found->second;
}

Task<List<String>> AssetBundlesLoader::LoadAssetBundlesFromDisk(List<String> namesBundles, bool forceReplace) {
  const List<String> open = co_await AssetBundlesManager::LoadBundle(namesBundles, forceReplace);
  // This has to come between opening and reading: with the old catalogue still there,
  // UpdateInfoContent would find it beside the open bundle and skip the new one.
  if (forceReplace) ForgetCatalogues(namesBundles);
  co_await UpdateInfoContent(namesBundles);
  // These are the names LoadBundle gave back; a bundle whose catalogue couldn't be read isn't
  // taken out.
  co_return open;
}

Task<List<String>> AssetBundlesLoader::LoadSceneBundlesFromDisk(List<String> namesBundles, bool forceReplace) {
  return AssetBundlesManager::LoadBundle(std::move(namesBundles), forceReplace);
}

Task<> AssetBundlesLoader::UpdateInfoContent(List<String> namesBundles) {
  if (!assetInfo) assetInfo = AssetInfoCollection();
  // The loop is suspended while a catalogue loads, so it runs over a copy that changes to the list
  // can't disturb.
  for (const String& name : namesBundles.Copy()) {
    // Reading it again would cost a turn at the gate and change nothing.
    if (FindCatalogue(name) && AssetBundlesManager::GetAssetBundle(name)) continue;

    const auto catalogue =
        co_await AssetBundlesManager::LoadAssetFromAssetBundle<InfoAssetBundle>(name, kNameInfoAsset);
    // A bundle without a catalogue only costs a warning, and the remaining names are still read.
    // Its models can't be found afterwards.
    if (catalogue) {
      assetInfo->ParseInfo(name, catalogue);
    } else {
      Log::Warning("Dont load json info - {}", name);
    }
  }
}

bool AssetBundlesLoader::UnloadBundles(const List<String>& namesBundles) {
  // The catalogues go first, so none can be found here for a bundle that is already being
  // unloaded.
  ForgetCatalogues(namesBundles);
  return AssetBundlesManager::UnloadBundles(namesBundles);
}

// A catalogue's picture collections are destroyed with its bundle.
void AssetBundlesLoader::ForgetCatalogues(const List<String>& namesBundles) {
  // Nothing has been read yet, so there is nothing to forget.
  if (!assetInfo) return;
  for (const String& name : namesBundles) assetInfo->Forget(name);
}

List<String> AssetBundlesLoader::GetLoadedBundle() const {
  return AssetBundlesManager::GetLoadedBundles().Select([](const Handle<Bundle>& bundle) { return bundle->name; });
}

Ref<InfoAssetBundle> AssetBundlesLoader::FindCatalogue(const String& bundleName) const {
  return assetInfo ? assetInfo->GetAssetLoader(bundleName) : nullptr;
}

Task<Handle<SceneObject>> AssetBundlesLoader::LoadAssetBundleModelByName(String bundleName, String modelName,
                                                                         bool isInstanceObjectInScene) {
  const Ref<InfoAssetBundle> catalogue = FindCatalogue(bundleName);
  if (!catalogue) co_return nullptr;

  Handle<SceneObject> object = co_await catalogue->LoadModelNameFromAssetBundle(modelName);
  // Without a copy the caller gets the bundle's original, and changes to it would show in later
  // copies. The warning below covers both a failed load and a failed copy.
  if (object && isInstanceObjectInScene) object = Instantiate(object);
  if (!object) Log::Warning("Dont find load model - {}", modelName);
  co_return object;
}

template <class Model>
Task<Handle<Model>> AssetBundlesLoader::PlaceModel(String bundleName, String modelName, String itemName) {
  const Ref<InfoAssetBundle> catalogue = FindCatalogue(bundleName);
  if (!catalogue) co_return nullptr;
  // A template that lacks the Model component counts as missing, just like one that isn't found;
  // either way nothing is placed in the scene.
  const auto original = co_await ComponentOfLoaded<Model>(catalogue->LoadModelFromAssetBundle(modelName, itemName));
  if (!original) co_return nullptr;

  const Handle<Model> model = Instantiate(original);
  // The name is written to the copy, so the original stays as it was loaded.
  model->nameBundle = bundleName;
  co_return model;
}

Task<Handle<AssetBundleModel>> AssetBundlesLoader::LoadAssetModelIn(String modelName, String type, String name,
                                                                    String skinName) {
  Log::Info("modelName - {} type - {}  name - {} skinName - {}", modelName, type, name, skinName);
  // The type doubles as the bundle's name: a gun is looked up in the catalogue of the bundle
  // "Gun", with its own name as the item.
  return PlaceModel<AssetBundleModel>(type, modelName, name);
}

Task<Handle<AssetBundleModel>> AssetBundlesLoader::LoadAssetGunModel(String modelName, String name, String skinName) {
  return LoadAssetModelIn(modelName, kGunType, name, skinName);
}

Task<Handle<AssetBundleHumanModelBase>> AssetBundlesLoader::LoadAssetHumanModel(String modelName) {
  using bundle_names::kHumanModels;
  // The same constant serves as bundle and as item name, so only modelName tells the soldiers
  // apart.
  const auto soldier = co_await PlaceModel<AssetBundleHumanModelBase>(kHumanModels, modelName, kHumanModels);
  // Only the copy is shown; the original keeps its own visibility.
  if (soldier) soldier->sceneObject->Show();
  co_return soldier;
}

}  // namespace tarvil::content
