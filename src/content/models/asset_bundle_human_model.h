#pragma once

#include "content/bundles/busy_gate.h"
#include "content/bundles/item_catalogues.h"
#include "content/models/asset_bundle_gun_model.h"
#include "content/models/human_skins.h"
#include "content/models/human_switch_animation_controller.h"

namespace tarvil::content {

/// A soldier who holds one rifle. Names are the server's; `indexSkin` is a camouflage's place in the armour's set.
/// Loads never fail: an error is logged, and he keeps what he had.
class AssetBundleHumanModelBase : public AssetBundleModel {
 public:
  using Loading = Task<Handle<AssetBundleModel>>;

  virtual Handle<Animator> GetAnimator() const { return nullptr; }
  virtual void SetIdleGunAnimation(const String& /*gunName*/) {}
  virtual void SetController(HumanAnimationControllerType /*type*/) {}
  /// Gives the rifle that he holds afterwards.
  virtual Loading SetGun(String name, String camouflageName);
  virtual Loading SetArmor(String name, int32_t indexSkin);
  /// Puts an addition on.
  virtual Loading SetAssets(String name, int32_t indexSkin, CancellationToken token);
  virtual void RemoveAddon() {}

  /// As of the last change of rifle.
  const String& CurrentGunName() const { return currentGunName; }
  const String& CurrentGunCamouflageName() const { return currentGunCamouflageName; }

  Handle<AssetBundleGunModel> currentGun;
  Handle<AssetBundleModelWeaponsPoints> modelWeaponsPoints;

 protected:
  BusyGate armorLoading;

 private:
  Task<> ReplaceGun(String name, String camouflageName);

  BusyGate gunLoading;
  String currentGunName;
  String currentGunCamouflageName;
};

/// One of the parts that can fill a slot of a soldier.
struct SkinByName {
  /// Without a material it has its own look.
  void Enable(const Ref<Material>& material) const;
  void Disable() const;

  Handle<SceneObject> enableAdditionally;
  /// Unique within the slot.
  int32_t indexModel = 0;
  String name;
  /// The part's rigid pieces, one on each bone that it covers.
  List<Handle<Renderer>> render;
};

/// A soldier put together from a body, a head, pants and an addition. He starts in the first part of each slot.
class AssetBundleHumanModelDefault : public AssetBundleHumanModelBase {
 public:
  using Slot = List<Ref<SkinByName>>;

  Handle<Animator> GetAnimator() const override { return switchAnimationController->GetAnimator(); }
  void SetIdleGunAnimation(const String& gunName) override { switchAnimationController->SetIdleGunAnimation(gunName); }
  void SetController(HumanAnimationControllerType type) override { switchAnimationController->SetController(type); }
  Loading SetArmor(String name, int32_t indexSkin) override;
  Loading SetAssets(String name, int32_t indexSkin, CancellationToken token) override;
  void RemoveAddon() override { DisableAllSkins(assets); }

  // Of switches of one slot that overlap, the last counts. They give the model, or nothing when nothing changed.
  Loading SetBody(String name, int32_t indexSkin);
  Loading SetHead(String name, int32_t indexSkin);
  Loading SetPants(String name, int32_t indexSkin);
  Loading SwitchAsset(int32_t index, Slot meshArray, Ref<AssetBundleWeakRefToObject> refToObject,
                      CancellationToken token);

  static void DisableAllSkins(const Slot& skins);
  static void RemoveModel(const Handle<AssetBundleModel>& model);

  Slot assets;
  Slot body;
  Slot head;
  Slot pants;
  Handle<AssetBundlesSkinsHumanModel> skinsHumanModel;
  Handle<HumanSwitchAnimationController> switchAnimationController;
  Ref<HelmetClothingCombinationByNameArmor> helmetClothingCombination;

 private:
  using FindSkin = AssetBundlesSkinsBase::Skin (AssetBundlesSkinsBase::*)(int32_t, int32_t) const;

  void OnCreate() override;
  Loading SetPart(const Slot& slot, const String& name, int32_t indexSkin, FindSkin findSkin,
                  CancellationSource& latest);

  CancellationSource latestBody;
  CancellationSource latestHead;
  CancellationSource latestPants;
};

/// A soldier in one piece, of whom only the material changes.
class AssetBundleHumanModelMonolith : public AssetBundleHumanModelBase {
 public:
  Handle<Animator> GetAnimator() const override { return switchAnimationController->GetAnimator(); }
  void SetIdleGunAnimation(const String& gunName) override;
  Loading SetArmor(String name, int32_t indexSkin) override;

  Handle<HumanSwitchAnimationController> switchAnimationController;
  Handle<AssetBundlesSkinsHumanModelMonolite> skinsHumanModel;
  List<Handle<Renderer>> modelSkinnedMeshRenderers;
};

}  // namespace tarvil::content
