#pragma once

#include "content/models/asset_bundle_gun_model.h"
#include "engine/animation/animator.h"

namespace tarvil::content {

/// How the arms move with each rifle.
class AssetBundleAnimationControllerByGun : public Component {
 public:
  struct GunByNameInfo {
    Ref<AnimatorController> controller;
    String nameGun;
  };

  Ref<AnimatorController> GetIdleAnimationByGun(const String& gunName) const;

  List<Ref<GunByNameInfo>> gunByNameInfo;
};

/// The first-person arms, which hold one rifle. `LoadAssetBundleUtils::LoadCamWithArms` makes them.
class AssetBundleCamWithArms : public Component {
 public:
  /// Fails for a rifle that cannot be loaded, and the hands are empty then. Calls must not overlap.
  Task<Handle<AssetBundleGunModel>> SetGun(String gunName, String skin);
  void DestroyOldModel();
  Handle<Animator> GetAnimator() const { return gunAnimator; }

  Handle<AssetBundleAnimationControllerByGun> animationControllerByGun;
  Handle<Animator> gunAnimator;
  Handle<AssetBundleModelWeaponsPoints> weaponsPoints;
  Handle<AssetBundleGunModel> currentGunModel;
};

}  // namespace tarvil::content
