/*
 * Puts a rifle into the first-person arms: the old model is discarded, the new one loaded, hung on
 * its point, given the idle animation for its name and then its skin. The rifle and its magazine
 * are separate objects in the scene, so both have to be discarded.
 */
#include "content/models/asset_bundle_cam_with_arms.h"

#include "engine/reflect/reflect.h"

namespace tarvil::content {
namespace {

void Discard(const Handle<SceneObject>& object) {
  if (!object) return;
  object->Hide();
  object->Destroy();
}

}  // namespace

TARVIL_REFLECT(AssetBundleAnimationControllerByGun::GunByNameInfo) { TARVIL_FIELDS(controller, nameGun); }
TARVIL_REFLECT(AssetBundleAnimationControllerByGun, Component) { TARVIL_FIELDS(gunByNameInfo); }
TARVIL_REFLECT(AssetBundleCamWithArms, Component) {
  TARVIL_FIELDS(animationControllerByGun, gunAnimator, weaponsPoints, currentGunModel);
}

Ref<AnimatorController> AssetBundleAnimationControllerByGun::GetIdleAnimationByGun(const String& gunName) const {
  const auto found = gunByNameInfo.Find([&](const Ref<GunByNameInfo>& entry) { return entry->nameGun == gunName; });
  return found ? found->controller : nullptr;
}

Task<Handle<AssetBundleGunModel>> AssetBundleCamWithArms::SetGun(String gunName, String skin) {
  // Happens before the load, so a rifle that fails to load leaves the hands empty and does not
  // bring the old one back.
  DestroyOldModel();
  sceneObject->Show();
  currentGunModel = co_await AssetBundleGunModel::LoadFor(this, "", gunName, skin);
  if (!currentGunModel) throw std::runtime_error("Dont load gun - " + gunName);

  weaponsPoints->SetWeaponToPoint(currentGunModel);
  gunAnimator->SetController(animationControllerByGun->GetIdleAnimationByGun(gunName));
  co_await currentGunModel->SetSkinAsync(skin);
  co_return currentGunModel;
}

void AssetBundleCamWithArms::DestroyOldModel() {
  if (!currentGunModel) return;
  Discard(currentGunModel->sceneObject);
  // It hangs on a point of its own, and would stay in the air.
  Discard(weaponsPoints->magazine);
}

}  // namespace tarvil::content
