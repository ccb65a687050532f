/*
 * Loads pictures, first-person arms and the scenes table from bundles with known names. Item
 * pictures and arms are reached through the bundle's catalogue, while other collections and the
 * scenes table are components of an object loaded by name. Both ways preload the bundle first,
 * because the lookups that follow rely on its registered catalogue. The scenes table alone is kept
 * between calls.
 */
#include "content/bundles/load_asset_bundle_utils.h"

#include "content/bundles/item_catalogues.h"
#include "content/models/asset_bundle_cam_with_arms.h"

namespace tarvil::content {
namespace {

using Images = LoadAssetBundleUtils::Images;

// The object has the same name as its bundle, kScenesInfo, but the two are passed separately.
constexpr const char* kScenesInfoObject = "ScenesInfo";

// Keeps the scenes table with the world, so that GetSceneByServerLocation can give it without
// waiting.
struct ScenesTable : WorldSystem {
  Handle<SceneByServerLocation> table;
};

// The preload registers the catalogue that the second step looks up; in the other order, a first
// call would find none and log an error. A catalogue of another kind than T throws TypeError out
// of the task.
template <class T>
Task<Ref<T>> LoadCatalogue(String bundle) {
  co_await LoadAssetBundleUtils::PreloadAssetBundleAsync(bundle);
  co_return LoadAssetBundleUtils::GetInfoAssetBundles<T>(bundle);
}

Task<Ref<InfoGunModelsAssets>> LoadRifles() { return LoadCatalogue<InfoGunModelsAssets>(bundle_names::kGun); }

Task<Ref<InfoHumanModelsAssets>> LoadSoldiers() {
  return LoadCatalogue<InfoHumanModelsAssets>(bundle_names::kHumanModels);
}

Task<Handle<SceneObject>> LoadObject(String bundle, String objectName, bool isInstanceObjectInScene) {
  // The list of opened bundles is not looked at: a bundle that failed to open shows up as an unset
  // object in the next step.
  co_await LoadAssetBundleUtils::PreloadAssetBundleAsync(bundle);
  co_return co_await LoadModelFromAssetBundles::LoadAssetBundleFromNameAsync(bundle, objectName,
                                                                             isInstanceObjectInScene);
}

}  // namespace

Images LoadAssetBundleUtils::LoadGunsImageCollectionAsync() {
  const auto rifles = co_await LoadRifles();
  co_return rifles ? rifles->modelNameImageAndSkins.priviewModel : nullptr;
}

Images LoadAssetBundleUtils::LoadArmorImageCollectionAsync() {
  const auto soldiers = co_await LoadSoldiers();
  // Soldiers also inherit modelNameImageAndSkins, the field used for rifles, but armour previews
  // are taken from imageAndSkinBody.
  co_return soldiers ? soldiers->imageAndSkinBody.priviewModel : nullptr;
}

Images LoadAssetBundleUtils::LoadGunsAddonsImageCollectionAsync() {
  const auto rifles = co_await LoadRifles();
  co_return rifles ? rifles->bustersItems : nullptr;
}

Images LoadAssetBundleUtils::LoadArmorAddonsImageCollectionAsync() {
  const auto soldiers = co_await LoadSoldiers();
  // Armour has its own icons in bustersClothesItems; the inherited bustersItems is the one read
  // for rifles.
  co_return soldiers ? soldiers->bustersClothesItems : nullptr;
}

Images LoadAssetBundleUtils::LoadRankImageCollectionAsync(bool isInstanceObjectInScene) {
  // The collection's name doubles as the name of the object that carries it in the pictures
  // bundle.
  return LoadImageCollectionByNameBundleAsync(kRankImages, isInstanceObjectInScene);
}

Images LoadAssetBundleUtils::LoadShopImageCollectionAsync(bool isInstanceObjectInScene) {
  return LoadImageCollectionByNameBundleAsync(kShopImages, isInstanceObjectInScene);
}

Images LoadAssetBundleUtils::LoadSkinStaffImageCollectionAsync(String objectName) {
  return LoadImageCollectionByNameBundleAsync(objectName, false);
}

Images LoadAssetBundleUtils::LoadImageCollectionByNameBundleAsync(String objectName, bool isInstanceObjectInScene) {
  return LoadImageCollectionByNameTemplateAndBundleAsync(objectName, bundle_names::kImagesAssets,
                                                         isInstanceObjectInScene);
}

Images LoadAssetBundleUtils::LoadImageCollectionByNameTemplateAndBundleAsync(String objectName, String bundle,
                                                                             bool isInstanceObjectInScene) {
  // The load is handed over as a task, and the collection is then taken from the object it gives.
  return ComponentOfLoaded<ImagesCollection>(LoadObject(bundle, objectName, isInstanceObjectInScene));
}

Task<Handle<AssetBundleCamWithArms>> LoadAssetBundleUtils::LoadCamWithArms() {
  const auto rifles = co_await LoadRifles();
  if (!rifles) co_return nullptr;
  // Unlike the picture loads, each call makes another copy in the scene, so the caller should keep
  // the result.
  co_return co_await rifles->LoadCamWithArmsAsync();
}

Task<Handle<SceneByServerLocation>> LoadAssetBundleUtils::LoadScenesInfoAsync() {
  Handle<SceneByServerLocation>& table = World::System<ScenesTable>().table;
  // Once the table is set, later calls return it without touching the bundle. A load that finds
  // nothing leaves it unset, so the next call tries again.
  if (table) co_return table;
  table = co_await ComponentOfLoaded<SceneByServerLocation>(
      LoadObject(bundle_names::kScenesInfo, kScenesInfoObject, false));
  co_return table;
}

Handle<SceneByServerLocation> LoadAssetBundleUtils::GetSceneByServerLocation() {
  // Only reads what LoadScenesInfoAsync stored and never starts a load, so that call must finish
  // first.
  return World::System<ScenesTable>().table;
}

Task<> LoadAssetBundleUtils::PreloadAssetBundleAsync(String nameAsset) {
  // Returns no sign of failure; a bundle that did not open is noticed when its catalogue or object
  // is asked for.
  co_await LoadModelFromAssetBundles::PreloadAssetBundleAsync({nameAsset});
}

Task<> LoadAssetBundleUtils::PreloadSceneAssetBundleAsync(String nameAsset) {
  // Takes the separate road for scenes, so GetInfoAssetBundles is not meant to follow it.
  co_await LoadModelFromAssetBundles::PreloadSceneAssetFromDisk({nameAsset});
}

}  // namespace tarvil::content
