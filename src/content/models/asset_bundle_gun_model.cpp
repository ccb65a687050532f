/*
 * Loads rifles, dresses them in camouflages and hangs them on the points of whoever holds them. A
 * camouflage is found by a file name built from model and skin, loaded separately, and its
 * materials are spread over the rifle's renderers by index. On attaching, the magazine moves to a
 * point of its own, so rifle and magazine are tracked and destroyed separately.
 */
#include "content/models/asset_bundle_gun_model.h"

#include "content/bundles/load_model_from_asset_bundles.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::content {
namespace {

void Attach(const Handle<SceneObject>& object, const Handle<SceneObject>& point) {
  point->Show();
  object->SetParent(point);
  // Set after the parent, since these values are relative to it: the object lands exactly on the
  // point, with its rotation and scale.
  object->SetLocalPosition({});
  object->SetLocalRotation({});
  object->SetLocalScale(Vector3(1));
  // The camera that draws the holder must draw this too.
  object->SetLayerRecursively(point->layer);
}

}  // namespace

TARVIL_REFLECT(AssetBundleModel, Component) { TARVIL_FIELDS(nameBundle, skinIndex, nameModel); }
TARVIL_REFLECT(AssetBundleGunModel, AssetBundleModel) {
  TARVIL_FIELDS(magazineRender, renderers, assetsSkin);
  TARVIL_METHODS(SetSkinAsync);
}
TARVIL_REFLECT(AssetBundleSkinGunModel, Component) { TARVIL_FIELDS(materials); }
TARVIL_REFLECT(AssetBundleModelWeaponsPoints::WeaponPointToName) {
  TARVIL_FIELDS(nameWeapon, rootWeapon, rootMagazine);
}
TARVIL_REFLECT(AssetBundleModelWeaponsPoints, Component) { TARVIL_FIELDS(weaponPoints, currentGun, magazine); }

Task<Handle<AssetBundleGunModel>> AssetBundleGunModel::LoadFor(Handle<Component> holder, String modelName,
                                                               String gunName, String skin) {
  const Handle<AssetBundleModel> model =
      co_await LoadModelFromAssetBundles::LoadAssetGunModelAsync(modelName, gunName, skin);
  const auto gun = model.As<AssetBundleGunModel>();
  // The holder is tested only after the wait, as it may have been destroyed meanwhile. A model
  // that is not a rifle is refused too, and destroyed below.
  if (holder && gun) co_return gun;
  if (model) model->sceneObject->DestroyNow();
  co_return nullptr;
}

Task<> AssetBundleGunModel::SetSkinAsync(String nameSkin) {
  // Restarting cancels the token of the previous call. If skin A is asked for, then B, and A
  // finishes loading last, A finds its token cancelled and is not applied.
  const CancellationToken token = latestSkin.Restart();
  try {
    const Ref<AssetBundleWeakRefToObject> reference = GetSkinWeakRef(nameSkin);
    if (!reference) co_return;
    const auto skin = co_await reference->LoadAssetBundleByTypeAsync<AssetBundleSkinGunModel>(false);
    if (!token.IsCancelled()) Apply(skin->materials);
  } catch (...) {
    LogCurrentException();
  }
}

// With 3 renderers and 2 materials, the third renderer gets material 0. An empty renderer entry is
// skipped but keeps its index, so the later ones still match.
void AssetBundleGunModel::Apply(const List<Ref<Material>>& materials) {
  for (int i = 0; i < renderers.Count(); ++i) {
    if (renderers[i]) renderers[i]->material = materials.HasIndex(i) ? materials[i] : materials.First();
  }
}

Ref<AssetBundleWeakRefToObject> AssetBundleGunModel::GetSkinWeakRef(const String& nameCamouflage) const {
  const std::string fileName = ToLower(GetTemplateName(nameModel, nameCamouflage));
  const auto found = assetsSkin.Find([&](const auto& skin) { return EqualsIgnoreCase(skin->fileName, fileName); });
  if (found) return found;
  Log::Error("Dont find skin by {}", fileName);
  // Null only when the rifle has no camouflages at all; SetSkinAsync then leaves the look
  // unchanged.
  return assetsSkin.empty() ? nullptr : assetsSkin.First();
}

String AssetBundleGunModel::GetTemplateName(const String& nameModel, const String& nameCamouflage) {
  return nameModel + "_" + nameCamouflage + kTemplateExtension;
}

// The rifle passed in must not be the one already held, because the held one is destroyed before
// the new one is read. Points are looked up by the model's name, with exact case.
void AssetBundleModelWeaponsPoints::SetWeaponToPoint(const Handle<AssetBundleGunModel>& setGun) {
  if (currentGun) currentGun->DestroyNow();
  currentGun = setGun->sceneObject;
  if (const auto point = FindPoint(setGun->nameModel)) Attach(currentGun, point->rootWeapon);
  SetMagazineToPoint(setGun);
}

void AssetBundleModelWeaponsPoints::SetMagazineToPoint(const Handle<AssetBundleGunModel>& setGun) {
  if (magazine) magazine->DestroyNow();
  magazine = setGun->magazineRender->sceneObject;
  if (const auto point = FindPoint(setGun->nameModel)) Attach(magazine, point->rootMagazine);
}

Ref<AssetBundleModelWeaponsPoints::WeaponPointToName> AssetBundleModelWeaponsPoints::FindPoint(
    const String& gunName) const {
  return weaponPoints.Find([&](const Ref<WeaponPointToName>& point) { return point->nameWeapon == gunName; });
}

}  // namespace tarvil::content
