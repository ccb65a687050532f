/*
 * Equips soldier models with rifles, armour and add-ons. The default model is built from slots of
 * parts: a change loads a material, switches every part of the slot off and then turns the chosen
 * one on with that material. The monolith model has no such parts, so armour only changes the
 * material on its renderers. Since loads can overlap, rifle and armour changes wait for one
 * another through gunLoading and armorLoading, while a cancellation source per body slot drops
 * results that a newer request has overtaken.
 */
#include "content/models/asset_bundle_human_model.h"

#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::content {
namespace {

using Loading = AssetBundleHumanModelBase::Loading;

constexpr const char* kPantsName = "pants";

Loading Nothing() { co_return nullptr; }

Ref<SkinByName> FindPart(const AssetBundleHumanModelDefault::Slot& slot, const String& name) {
  return slot.Find([&](const Ref<SkinByName>& part) { return part->name == name; });
}

}  // namespace

TARVIL_REFLECT(AssetBundleHumanModelBase, AssetBundleModel) {
  TARVIL_FIELDS(currentGun, modelWeaponsPoints);
  TARVIL_METHODS(SetController, RemoveAddon);
}
TARVIL_REFLECT(SkinByName) { TARVIL_FIELDS(enableAdditionally, indexModel, name, render); }
TARVIL_REFLECT(AssetBundleHumanModelDefault, AssetBundleHumanModelBase) {
  TARVIL_FIELDS(assets, body, head, pants, skinsHumanModel, switchAnimationController, helmetClothingCombination);
}
TARVIL_REFLECT(AssetBundleHumanModelMonolith, AssetBundleHumanModelBase) {
  TARVIL_FIELDS(switchAnimationController, skinsHumanModel, modelSkinnedMeshRenderers);
}

// Waits for a replacement under way before comparing names, so the comparison sees the rifle that
// ended up in the hands. The same name changes only the skin. After a failure the result is
// whatever rifle is held then, possibly the earlier one.
Loading AssetBundleHumanModelBase::SetGun(String name, String camouflageName) {
  co_await gunLoading.UntilFree();
  try {
    if (currentGun && currentGunName == name) {
      co_await currentGun->SetSkinAsync(camouflageName);
    } else {
      co_await ReplaceGun(name, camouflageName);
    }
  } catch (...) {
    LogCurrentException();
  }
  co_return currentGun;
}

Task<> AssetBundleHumanModelBase::ReplaceGun(String name, String camouflageName) {
  const auto turn = gunLoading.Take();
  const auto gun = co_await AssetBundleGunModel::LoadFor(this, nameModel, name, camouflageName);
  if (!gun) co_return;

  // Recorded only once the load has succeeded, so a failed load leaves the old rifle in place and
  // its name still matching it.
  currentGunName = name;
  currentGunCamouflageName = camouflageName;
  currentGun = gun;
  modelWeaponsPoints->SetWeaponToPoint(gun);
  co_await gun->SetSkinAsync(camouflageName);
  gun->sceneObject->Show();
}

Loading AssetBundleHumanModelBase::SetArmor(String, int32_t) { return Nothing(); }

Loading AssetBundleHumanModelBase::SetAssets(String, int32_t, CancellationToken) { return Nothing(); }

void SkinByName::Enable(const Ref<Material>& material) const {
  for (const Handle<Renderer>& piece : render) {
    if (!piece) continue;
    piece->sceneObject->Show();
    piece->material = material;
  }
  if (enableAdditionally) enableAdditionally->Show();
}

void SkinByName::Disable() const {
  for (const Handle<Renderer>& piece : render) {
    if (piece) piece->sceneObject->Hide();
  }
  if (enableAdditionally) enableAdditionally->Hide();
}

// The model file has the parts of every armour on at once.
void AssetBundleHumanModelDefault::OnCreate() {
  RemoveAddon();
  for (const Slot& slot : {body, head, pants}) {
    DisableAllSkins(slot);
    // The first part of each slot stays on, without a material until a skin is set.
    if (!slot.empty()) slot.First()->Enable(nullptr);
  }
}

// One armour name stands for a pair of clothing and helmet, while the pants are the same part for
// every armour. The three slots are switched one after another with the same skin index. If one
// throws, those already switched stay so. The result is null in every case, success included.
Loading AssetBundleHumanModelDefault::SetArmor(String name, int32_t indexSkin) {
  co_await armorLoading.UntilFree();
  try {
    const auto combination = helmetClothingCombination->GetCombinatinByArmorName(name);
    if (!combination) co_return nullptr;

    const auto turn = armorLoading.Take();
    co_await SetBody(combination->nameClothingModel, indexSkin);
    co_await SetHead(combination->nameHelmetModel, indexSkin);
    co_await SetPants(kPantsName, indexSkin);
  } catch (...) {
    LogCurrentException();
  }
  co_return nullptr;
}

Loading AssetBundleHumanModelDefault::SetAssets(String name, int32_t indexSkin, CancellationToken token) {
  const Ref<SkinByName> part = FindPart(assets, name);
  if (!part) return Nothing();
  // Uses the caller's token, unlike the body slots, so the caller decides when a newer add-on
  // overtakes this one.
  return SwitchAsset(part->indexModel, assets, skinsHumanModel->GetAssetsWeakRef(part->indexModel, indexSkin), token);
}

Loading AssetBundleHumanModelDefault::SetBody(String name, int32_t indexSkin) {
  Log::Info("{}", name);
  return SetPart(body, name, indexSkin, &AssetBundlesSkinsBase::GetBodyWeakRef, latestBody);
}

Loading AssetBundleHumanModelDefault::SetHead(String name, int32_t indexSkin) {
  return SetPart(head, name, indexSkin, &AssetBundlesSkinsBase::GetHeadWeakRef, latestHead);
}

Loading AssetBundleHumanModelDefault::SetPants(String name, int32_t indexSkin) {
  return SetPart(pants, name, indexSkin, &AssetBundlesSkinsBase::GetPantsWeakRef, latestPants);
}

// Not a coroutine, so its reference parameters are used only before it returns; SwitchAsset
// suspends and therefore takes its own by value. An unknown name returns before Restart, so it
// does not cancel a load already under way for the slot.
Loading AssetBundleHumanModelDefault::SetPart(const Slot& slot, const String& name, int32_t indexSkin,
                                              FindSkin findSkin, CancellationSource& latest) {
  const Ref<SkinByName> part = FindPart(slot, name);
  if (!part) return Nothing();
  const auto skin = std::invoke(findSkin, *skinsHumanModel, part->indexModel, indexSkin);
  return SwitchAsset(part->indexModel, slot, skin, latest.Restart());
}

// Gives null when there was nothing to load or the request was overtaken, and this model
// otherwise, even if the load brought no object.
Loading AssetBundleHumanModelDefault::SwitchAsset(int32_t index, Slot meshArray,
                                                  Ref<AssetBundleWeakRefToObject> refToObject,
                                                  CancellationToken token) {
  if (!refToObject) co_return nullptr;
  const Handle<SceneObject> carrier = co_await refToObject->LoadAssetBundleAsync(false);
  if (token.IsCancelled()) co_return nullptr;
  if (!carrier) co_return this;

  // Done only after the load and the token check, so the old part stays visible while loading, and
  // an overtaken request does not touch the slot.
  DisableAllSkins(meshArray);
  const auto part = meshArray.Find([&](const Ref<SkinByName>& entry) { return entry->indexModel == index; });
  if (!part) {
    Log::Error("Dont find index model - {}", index);
  } else if (const auto skin = carrier->GetComponent<MaterialAsset>()) {
    part->Enable(skin->material);
  }
  co_return this;
}

void AssetBundleHumanModelDefault::DisableAllSkins(const Slot& skins) {
  for (const Ref<SkinByName>& part : skins) part->Disable();
}

void AssetBundleHumanModelDefault::RemoveModel(const Handle<AssetBundleModel>& model) {
  if (!model) return;
  model->sceneObject->Hide();
  model->sceneObject->Destroy();
}

void AssetBundleHumanModelMonolith::SetIdleGunAnimation(const String& gunName) {
  // Each successful switch inverts applyRootMotion, so a second one restores it. A false result
  // leaves it alone.
  if (!switchAnimationController->SetIdleGunAnimation(gunName)) return;
  const Handle<Animator> animator = GetAnimator();
  animator->applyRootMotion = !animator->applyRootMotion;
}

// The armour's name plays no part: the skin index alone picks a material from body model 0, and
// every renderer gets it. If no skin comes back, the current materials stay.
Loading AssetBundleHumanModelMonolith::SetArmor(String, int32_t indexSkin) {
  co_await armorLoading.UntilFree();
  try {
    const auto reference = skinsHumanModel->GetBodyWeakRef(0, indexSkin);
    if (!reference) co_return nullptr;

    const auto turn = armorLoading.Take();
    const auto skin = co_await reference->LoadAssetBundleByTypeAsync<MaterialAsset>(false);
    for (const Handle<Renderer>& renderer : modelSkinnedMeshRenderers) {
      if (skin && renderer) renderer->material = skin->material;
    }
  } catch (...) {
    LogCurrentException();
  }
  co_return nullptr;
}

}  // namespace tarvil::content
