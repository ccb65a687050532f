#pragma once

#include "content/bundles/load_model_from_asset_bundles.h"
#include "content/bundles/scene_by_server_location.h"
#include "engine/base/core/log.h"

namespace tarvil::content {

class AssetBundleCamWithArms;

/// Ready-made loads from the fixed bundles. Each opens its bundle first, and gives an unset result for what is missing.
class LoadAssetBundleUtils {
 public:
  using Images = Task<Handle<ImagesCollection>>;

  // The collections in the bundle of pictures.
  static constexpr const char* kRankImages = "RankImages";
  static constexpr const char* kShopImages = "ShopImages";
  static constexpr const char* kAvatarsImages = "AvatarsImages";
  static constexpr const char* kFlagsImages = "FlagsImages";
  static constexpr const char* kClanEmblemImages = "ClanEmblemImages";

  // Previews and addition icons, by the server's names.
  static Images LoadGunsImageCollectionAsync();
  static Images LoadArmorImageCollectionAsync();
  static Images LoadGunsAddonsImageCollectionAsync();
  static Images LoadArmorAddonsImageCollectionAsync();

  static Images LoadRankImageCollectionAsync(bool isInstanceObjectInScene = false);
  static Images LoadShopImageCollectionAsync(bool isInstanceObjectInScene = false);
  static Images LoadSkinStaffImageCollectionAsync(String objectName);
  static Images LoadImageCollectionByNameBundleAsync(String objectName, bool isInstanceObjectInScene = false);
  static Images LoadImageCollectionByNameTemplateAndBundleAsync(String objectName, String bundle,
                                                                bool isInstanceObjectInScene = false);

  /// New first-person arms in the active scene.
  static Task<Handle<AssetBundleCamWithArms>> LoadCamWithArms();

  static Task<Handle<SceneByServerLocation>> LoadScenesInfoAsync();
  /// Unset until `LoadScenesInfoAsync` has succeeded.
  static Handle<SceneByServerLocation> GetSceneByServerLocation();

  static Task<> PreloadAssetBundleAsync(String nameAsset);
  static Task<> PreloadSceneAssetBundleAsync(String nameAsset);

  /// The catalogue of a bundle that has been preloaded.
  template <class T>
  static Ref<T> GetInfoAssetBundles(const String& nameBundle) {
    const Ref<T> catalogue = LoadModelFromAssetBundles::GetInfoAssetBundleByNameAsset<T>(nameBundle);
    if (!catalogue) Log::Error("Dont load asset bundle info - {}", nameBundle);
    return catalogue;
  }
};

}  // namespace tarvil::content
