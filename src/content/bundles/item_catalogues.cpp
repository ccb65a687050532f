/*
 * Turns the server's item names into model templates, each catalogue in its own way. The staff
 * catalogue builds an object name from a pattern and reads it from its own bundle, while the rifle
 * and soldier catalogues search a list of weak references and load through the entry found.
 * Camouflages are left to InfoStaffCollectionByName.
 */
#include "content/bundles/item_catalogues.h"

#include "content/models/asset_bundle_cam_with_arms.h"
#include "engine/base/text/text.h"
#include "engine/reflect/reflect.h"

namespace tarvil::content {

TARVIL_REFLECT(KeyValue) { TARVIL_FIELDS(key, value); }
TARVIL_REFLECT(ModelInfo) { TARVIL_FIELDS(name, refToObject); }
TARVIL_REFLECT(ModelNameImageAndSkin) { TARVIL_FIELDS(skins, priviewModel); }
TARVIL_REFLECT(HelmetClothingCombination) {
  TARVIL_FIELDS(nameHelmetModel, nameClothingModel, serverArmorName, nameHumanModel);
}
TARVIL_REFLECT(HelmetClothingCombinationByNameArmor, Asset) { TARVIL_FIELDS(helmetClothingCombination); }
TARVIL_REFLECT(InfoStaffModelsAssets, InfoAssetBundle) {
  TARVIL_FIELDS(bustersItems, manPattern, modelNameImageAndSkins);
}
TARVIL_REFLECT(InfoStaffInventoryModelsAssets, InfoStaffModelsAssets) { TARVIL_FIELDS(nameToWardboard); }
TARVIL_REFLECT(CamouflageInfoAssetbundle, InfoStaffModelsAssets) { TARVIL_FIELDS(infoStaffCollectionByName); }
TARVIL_REFLECT(InfoGunModelsAssets::WeakRefToModel) { TARVIL_FIELDS(nameModel, weakRef); }
TARVIL_REFLECT(InfoGunModelsAssets, CamouflageInfoAssetbundle) {
  TARVIL_FIELDS(ImagesGunPreview, weakRefToModels, weakRefToCamWithArms);
}
TARVIL_REFLECT(InfoHumanModelsAssets, CamouflageInfoAssetbundle) {
  TARVIL_FIELDS(bustersClothesItems, imageAndSkinBody, helmetClothingCombination, listModels);
}

Ref<HelmetClothingCombination> HelmetClothingCombinationByNameArmor::GetCombinatinByArmorName(
    const String& armorName) const {
  // The first entry with this armour name wins, and the result is unset if there is none.
  return helmetClothingCombination.Find([&](const auto& entry) { return entry->serverArmorName == armorName; });
}

Task<Handle<SceneObject>> InfoStaffModelsAssets::LoadModelFromAssetBundle(String, String itemName) {
  const Ref<KeyValue> pattern = manPattern.Find([&](const auto& entry) { return entry->key == itemName; });
  if (!pattern) ThrowNull("There is no model pattern for " + itemName);
  // The variant is fixed at 1: a pattern "models/ak_*" asks for "models/ak_1", of which the
  // manager uses only the file name "ak_1".
  co_return co_await LoadModelNameFromAssetBundle(Replace(pattern->value, "*", "1"));
}

Task<Ref<StaffInfoConfig>> CamouflageInfoAssetbundle::GetImageCollectionByName(String nameStaff) const {
  // This lookup ignores case, unlike the exact comparisons for models in these catalogues.
  return infoStaffCollectionByName->GetInfoByName(std::move(nameStaff));
}

// Replaces the pattern lookup of the base, so manPattern plays no part and an unknown rifle gives
// an unset result instead of a failure.
Task<Handle<SceneObject>> InfoGunModelsAssets::LoadModelFromAssetBundle(String, String itemName) {
  const auto rifle = weakRefToModels.Find([&](const auto& entry) { return entry->nameModel == itemName; });
  if (!rifle) co_return nullptr;
  co_return co_await rifle->weakRef->LoadAssetBundleAsync(false);
}

Task<Handle<AssetBundleCamWithArms>> InfoGunModelsAssets::LoadCamWithArmsAsync() const {
  // True asks for a copy placed in the scene; the model lookups pass false and give the template.
  return weakRefToCamWithArms->LoadAssetBundleByTypeAsync<AssetBundleCamWithArms>(true);
}

// Searches by modelName and ignores itemName, the reverse of the rifle catalogue, so a caller that
// fills only one of the two must know which catalogue it has.
Task<Handle<SceneObject>> InfoHumanModelsAssets::LoadModelFromAssetBundle(String modelName, String) {
  const auto soldier = listModels.Find([&](const auto& entry) { return entry->name == modelName; });
  if (!soldier) co_return nullptr;
  co_return co_await soldier->refToObject->LoadAssetBundleAsync(false);
}

// Goes from the server's armour name to its combination and on to the soldier model's name, the
// kind of name that LoadModelFromAssetBundle takes as modelName.
String InfoHumanModelsAssets::GetModelNameByArmor(const String& armorName) const {
  const auto combination = helmetClothingCombination->GetCombinatinByArmorName(armorName);
  return combination ? combination->nameHumanModel : nullptr;
}

}  // namespace tarvil::content
