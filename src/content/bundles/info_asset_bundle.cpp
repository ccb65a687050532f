/*
 * Gives catalogues their default lookup, which reads an object by name from the bundle that
 * typeAsset names.
 */
#include "content/bundles/info_asset_bundle.h"

#include "content/bundles/asset_bundles_manager.h"
#include "engine/reflect/reflect.h"

namespace tarvil::content {

TARVIL_REFLECT(InfoAssetBundle, Asset) { TARVIL_FIELDS(typeAsset); }
TARVIL_REFLECT(InfoCommonAssets, InfoAssetBundle) {}
TARVIL_REFLECT(ImagesAssetBundleInfo, InfoAssetBundle) {}
TARVIL_REFLECT(InfoSceneAssets, InfoAssetBundle) {}

// The base knows no items, so it finds nothing; catalogues that list models override this.
Task<Handle<SceneObject>> InfoAssetBundle::LoadModelFromAssetBundle(String, String) { co_return nullptr; }

Task<Handle<SceneObject>> InfoAssetBundle::LoadModelNameFromAssetBundle(String objectName) {
  // The bundle comes from typeAsset, so that field must match the bundle that holds the objects.
  return AssetBundlesManager::LoadObjectFromAssetBundle(typeAsset, std::move(objectName));
}

Task<Handle<SceneObject>> InfoSceneAssets::LoadModelNameFromAssetBundle(String) { co_return nullptr; }

}  // namespace tarvil::content
