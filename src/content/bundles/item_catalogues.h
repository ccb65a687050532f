#pragma once

#include "content/bundles/camouflage_sets.h"
#include "content/bundles/info_asset_bundle.h"

// The catalogues of the bundles that hold rifles and armours. Item names are the server's, and match exactly.

namespace tarvil::content {

class AssetBundleCamWithArms;

struct KeyValue {
  String key;
  String value;
};

struct ModelInfo {
  String name;
  Ref<AssetBundleWeakRefToObject> refToObject;
};

struct ModelNameImageAndSkin {
  Handle<ImagesCollection> skins;
  /// Each item's preview, by its name.
  Handle<ImagesCollection> priviewModel;
};

/// The parts that make up one armour, and the soldier model that has them.
struct HelmetClothingCombination {
  String nameHelmetModel;
  String nameClothingModel;
  String serverArmorName;
  String nameHumanModel;
};

class HelmetClothingCombinationByNameArmor : public Asset {
 public:
  Ref<HelmetClothingCombination> GetCombinatinByArmorName(const String& armorName) const;

  List<Ref<HelmetClothingCombination>> helmetClothingCombination;
};

class InfoStaffModelsAssets : public InfoAssetBundle {
 public:
  /// Fails for an item that `manPattern` lacks.
  Task<Handle<SceneObject>> LoadModelFromAssetBundle(String modelName, String itemName) override;

  /// The icons of the items' additions.
  Handle<ImagesCollection> bustersItems;
  /// The path of each item's model, in which "*" stands for the number of a variant.
  List<Ref<KeyValue>> manPattern;
  ModelNameImageAndSkin modelNameImageAndSkins;
};

class InfoStaffInventoryModelsAssets : public InfoStaffModelsAssets {
 public:
  String nameToWardboard;
};

class CamouflageInfoAssetbundle : public InfoStaffModelsAssets {
 public:
  Task<Ref<StaffInfoConfig>> GetImageCollectionByName(String nameStaff) const;

  Ref<InfoStaffCollectionByName> infoStaffCollectionByName;
};

class InfoGunModelsAssets : public CamouflageInfoAssetbundle {
 public:
  struct WeakRefToModel {
    String nameModel;
    Ref<AssetBundleWeakRefToObject> weakRef;
  };

  /// The rifle named `itemName`.
  Task<Handle<SceneObject>> LoadModelFromAssetBundle(String modelName, String itemName) override;
  /// A new copy in the scene.
  Task<Handle<AssetBundleCamWithArms>> LoadCamWithArmsAsync() const;

  Handle<ImagesCollection> ImagesGunPreview;
  List<Ref<WeakRefToModel>> weakRefToModels;
  Ref<AssetBundleWeakRefToObject> weakRefToCamWithArms;
};

class InfoHumanModelsAssets : public CamouflageInfoAssetbundle {
 public:
  /// The soldier named `modelName`.
  Task<Handle<SceneObject>> LoadModelFromAssetBundle(String modelName, String itemName) override;
  /// Absent for an unknown armour.
  String GetModelNameByArmor(const String& armorName) const;

  const Handle<ImagesCollection>& BustersClothesItems() const { return bustersClothesItems; }
  const ModelNameImageAndSkin& ImageAndSkinBody() const { return imageAndSkinBody; }

  Handle<ImagesCollection> bustersClothesItems;
  ModelNameImageAndSkin imageAndSkinBody;
  Ref<HelmetClothingCombinationByNameArmor> helmetClothingCombination;
  List<Ref<ModelInfo>> listModels;
};

}  // namespace tarvil::content
