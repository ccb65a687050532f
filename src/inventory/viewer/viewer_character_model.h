#pragma once

#include "content/models/asset_bundle_human_model.h"
#include "ui/gestures/swipe_recognize.h"

namespace tarvil::inventory {

/// Shows a soldier in an armour, with an addition and a rifle. A request that finds the same kind of change under way
/// is dropped, and a cancelled change leaves what it has done so far.
class ViewerCharacterModel : public Component {
 public:
  using Human = Handle<content::AssetBundleHumanModelBase>;
  using Model = Handle<content::AssetBundleModel>;

  /// Dresses him in what the player has equipped. With `hideCamera` he is unseen meanwhile. Never fails.
  Task<> SetCurrentUserModel(bool hideCamera);
  /// Whether that would change nothing but the addition.
  bool IsModelEqualsServer() const;
  /// Never fails.
  Task<> SetModelByInfo(String armor, String armorCamouflage, String gun, String gunCamouflage, String addonName,
                        CancellationToken token = {});
  bool IsCheckModeEquals(const String& armor, const String& armorCamouflage, const String& gun,
                         const String& gunCamouflage, const String& addonName) const;

  Task<Human> SetArmor(String armorName, String camouflageName, CancellationToken token = {});
  Task<Model> SetGun(String nameModel, String camouflageName, CancellationToken token = {});
  /// `camouflageName` is the armour's. Never fails.
  Task<Model> SetArmorAddons(String addonName, String camouflageName, CancellationToken token = {});
  void RemoveAddon();
  Task<Human> LoadCharacterModel(String modelName);
  void DestroyModel();
  void ResetAnimations();

  void ShowCamera();
  void HideCamera() { cameraModel->Hide(); }
  // With the same `isLeft`, he leaves on one side and comes back from the other.
  Task<> HideAnimation(bool isLeft);
  Task<> ShowAnimation(bool isLeft);

  // The names of the soldier models that go with armours.
  static String GetCurrentServerArmorName();
  static String GetModelByArmorName(const String& armorName);
  static int32_t GetIndexCamouflage(const Handle<ImagesCollection>& collection, const String& nameCamouflage);

  Handle<SceneObject> cameraModel;
  /// What is loaded goes under it, and takes its layer.
  Handle<SceneObject> rootModel;
  Handle<ui::RotatorSwipeDrag> modelRotatorSwipeDrag;
  float offsetAnimationShowX = 5;
  float duraionAnimationShow = 0.5f;
  /// Whether the camera may be shown.
  bool isShow = true;

  Human LoadedModel;
  // What was last asked for, whether or not it has loaded.
  String CurrentGunName;
  String CurrentGunCamouflageName;
  String CurrentArmorName;
  String CurrentArmorCamouflageName;
  String CurrentAddonName;

 private:
  Task<> SetCurrentUserModelInternal(bool hideCamera);
  Task<> SetCurrentArmor();
  Task<> SetCurrentRifle();
  Task<> BuildModel(String modelName, int32_t skinIndex, CancellationToken token);
  Task<Human> LoadCharacterModelInternal(String modelName);
  Task<Model> SetGunInternal(String nameModel, String camouflageName, CancellationToken token);
  Task<Model> SetGunW(String gunModelName, String camouflageName);
  void RestartIdlePose();
  void ShowCameraIfLoaded();
  Task<> SlideTo(float x);

  Model currentGunModel;
  Task<Model> loadTaskGun;
  Task<Human> loadTask;
  Task<> loadCurrentModel;
  CancellationSource setCurrentArmorCancellationToken;
  CancellationSource setCurrentRifleCancellationToken;
  bool isChangingArmor = false;
};

}  // namespace tarvil::inventory
