/*
 * Finds an item's camouflage pictures in the catalogue of a bundle and shares one task per item
 * and bundle. The public methods for armour and guns differ just in the bundle they name.
 */
#include "inventory/viewer/inventory_image_assets.h"

#include <map>

#include "content/bundles/item_catalogues.h"
#include "content/bundles/load_model_from_asset_bundles.h"
#include "engine/scene/world.h"

namespace tarvil::inventory {
namespace {

using content::LoadModelFromAssetBundles;
using Loading = InventoryImageAssets::Loading;

struct ImageSetCache : WorldSystem {
  std::map<String, Loading> dictTasks;
};

}  // namespace

Loading InventoryImageAssets::GetArmorCamouflageImagesAsync(const String& nameStaff) {
  return GetCamouflageImagesAsync(nameStaff, content::bundle_names::kHumanModels);
}

Loading InventoryImageAssets::GetGunCamouflageImagesAsync(const String& nameStaff) {
  return GetCamouflageImagesAsync(nameStaff, content::bundle_names::kGun);
}

Loading InventoryImageAssets::GetCamouflageImagesAsync(const String& nameStaff, const String& assetName) {
  // The key joins both names, as one item name may be asked of two bundles. The reference stays
  // valid if other entries are added meanwhile, since `std::map` does not move its nodes.
  Loading& task = World::System<ImageSetCache>().dictTasks[nameStaff + "_" + assetName];
  if (!task) task = GetTaskAsync(nameStaff, assetName);
  return task;
}

// Takes the names by value: the coroutine can outlive the caller's strings.
Loading InventoryImageAssets::GetTaskAsync(String nameStaff, String assetName) {
  // The catalogue is looked up in this bundle, so the bundle has to be open first.
  co_await LoadModelFromAssetBundles::PreloadAssetBundleAsync({assetName});
  const auto catalogue =
      LoadModelFromAssetBundles::GetInfoAssetBundleByNameAsset<content::CamouflageInfoAssetbundle>(assetName);
  co_return co_await catalogue->GetImageCollectionByName(nameStaff);
}

}  // namespace tarvil::inventory
