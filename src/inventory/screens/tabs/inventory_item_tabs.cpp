/*
 * Supplies what the item tab needs for each kind: stats, camouflage names, images and the model
 * preview. The template methods read the player's records through Gear, while the two concrete
 * classes take images from their asset bundles and pass the name and camouflage to the animation
 * set model. The armour tab has a further step after the model update, which sets or removes the
 * addon.
 */
#include "inventory/screens/tabs/inventory_item_tabs.h"

#include "content/bundles/item_catalogues.h"
#include "content/bundles/load_asset_bundle_utils.h"
#include "core/analytics/analytics_service.h"
#include "inventory/model/inventory_max_values_calculator.h"

namespace tarvil::inventory {
namespace {

using content::LoadAssetBundleUtils;

Ref<content::InfoGunModelsAssets> RifleBundle() {
  return LoadAssetBundleUtils::GetInfoAssetBundles<content::InfoGunModelsAssets>(content::bundle_names::kGun);
}

Ref<content::InfoHumanModelsAssets> ArmorBundle() {
  return LoadAssetBundleUtils::GetInfoAssetBundles<content::InfoHumanModelsAssets>(content::bundle_names::kHumanModels);
}

}  // namespace

TARVIL_REFLECT(InventoryRifleTabInfo, BaseTabInfo) {}
TARVIL_REFLECT(InventoryArmorTabInfo, BaseTabInfo) {}

template <class Kind>
String InventoryItemTab<Kind>::GetCamoToThing(const String& name) const {
  // An empty installed name is replaced by the kind's default, so the preview is not asked for a
  // camouflage without a name.
  const String installed = CamouflageNameOf(Gear::Owned(name));
  return installed.empty() ? String(Kind::kDefaultCamouflage) : installed;
}

template <class Kind>
void InventoryItemTab<Kind>::SetValueInSlider(const String& name) {
  const auto owned = Gear::Owned(name);
  // An owned item shows its values with its components counted in; for any other, the plain stats
  // of that name are used.
  const auto stats = owned ? owned->CalculateValuesWithComponents() : Gear::Stats(name);
  slidersStats->SetInfo(Unwrapped(Gear::MaxValues()), true, false);
  slidersStats->SetInfo(Unwrapped(stats), false, false);
  slidersStats->SetInfoComponentsLevels(
      Unwrapped(InventoryMaxValuesCalculator::CalculateComponentLevel(Gear::Items(), owned)));
}

template <class Kind>
void InventoryItemTab<Kind>::SendEnterToAnalytics() const {
  Analytics().SendStringEvent(EventName<Kind>("inventory_enter_to_{0}_select"));
}

// The template's longer methods are defined only in this file, so other files link to these two
// instantiations. A further kind would need its own line here.
template class InventoryItemTab<RifleKind>;
template class InventoryItemTab<ArmorKind>;

Handle<ImagesCollection> InventoryRifleTabInfo::GetPreviewImages() const {
  const auto bundle = RifleBundle();
  return bundle ? bundle->modelNameImageAndSkins.priviewModel : nullptr;
}

// Null without the bundle; the additions section then gets an empty list of items.
Handle<ImagesCollection> InventoryRifleTabInfo::GetAdditionImages() const {
  const auto bundle = RifleBundle();
  return bundle ? bundle->bustersItems : nullptr;
}

Task<> InventoryRifleTabInfo::UpdateModelToCharacter(String name, String camouflageName,
                                                     std::optional<bool> isLeftItem) {
  // The empty second look asks for no change of armour while rifles are browsed.
  return inventoryAnimationSetModel->UpdateModelToCharacter({name, camouflageName}, {}, isLeftItem);
}

Handle<ImagesCollection> InventoryArmorTabInfo::GetPreviewImages() const {
  const auto bundle = ArmorBundle();
  return bundle ? bundle->ImageAndSkinBody().priviewModel : nullptr;
}

Handle<ImagesCollection> InventoryArmorTabInfo::GetAdditionImages() const {
  const auto bundle = ArmorBundle();
  return bundle ? bundle->BustersClothesItems() : nullptr;
}

Task<> InventoryArmorTabInfo::UpdateModelToCharacter(String name, String camouflageName,
                                                     std::optional<bool> isLeftItem) {
  co_await inventoryAnimationSetModel->UpdateModelToCharacter({}, {name, camouflageName}, isLeftItem);
  // Waits for the armour update, since the addon goes onto the loaded model.
  UpdateAddons(camouflageName);
}

void InventoryArmorTabInfo::UpdateAddons(const String& camouflageName) {
  // Restarted before the branches, so a call that ends in RemoveAddon also replaces the token of
  // an earlier addon request.
  const CancellationToken token = serArmorAddonsCancellationToken.Restart();
  const Handle<ViewerCharacterModel> viewer = sharedModelViewPoint->GetViewerCharacterModel();
  const String addonName = AddonNameOf(Inventory().ActiveArmorData());
  if (addonName.empty()) return viewer->RemoveAddon();
  // Without a loaded model there is nothing to attach the addon to, and the call is skipped.
  if (viewer->LoadedModel) viewer->SetArmorAddons(addonName, camouflageName, token);
}

}  // namespace tarvil::inventory
