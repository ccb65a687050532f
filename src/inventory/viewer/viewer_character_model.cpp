/*
 * Loads a soldier from asset bundles under rootModel and dresses him in armour, an addition and a
 * rifle, with the camera off while a model or gun is swapped. Armour comes first: it settles which
 * soldier model is needed, and BuildModel then hangs the remembered gun on a fresh one. Names are
 * recorded before the loading they describe, so that later steps and the comparison methods can
 * read them. Loads suspend, so several steps look again at their token, LoadedModel or the root
 * after a wait. Running tasks and isChangingArmor turn overlapping requests away instead of
 * queueing them.
 */
#include "inventory/viewer/viewer_character_model.h"

#include "content/bundles/load_model_from_asset_bundles.h"
#include "engine/async/tween.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/base/text/text.h"
#include "inventory/model/inventory_service.h"
#include "inventory/viewer/inventory_image_assets.h"

namespace tarvil::inventory {
namespace {

using content::LoadModelFromAssetBundles;
using Human = ViewerCharacterModel::Human;
using Model = ViewerCharacterModel::Model;
namespace bundles = content::bundle_names;

constexpr int32_t kDefaultSkinIndex = 1;

// Ends normally whatever the task throws, so that a caller awaiting several steps goes on to the
// next one. The task's result is dropped.
template <class T>
Task<> LoggingFailure(Task<T> task) {
  try {
    co_await task;
  } catch (...) {
    LogCurrentException();
  }
}

/// Not a method, so that it outlives the viewer and no soldier is left standing in some other scene.
Task<Human> LoadHumanUnder(Handle<SceneObject> root, String modelName) {
  const Human human = co_await LoadModelFromAssetBundles::LoadAssetHumanModelAsynx(modelName);
  if (!human) ThrowNull("There is no soldier model \"" + modelName + "\".");
  // The root may have been destroyed during the load. The new model has no parent yet, so it is
  // destroyed here and the caller gets null.
  if (!root) {
    human->sceneObject->DestroyNow();
    co_return nullptr;
  }
  human->sceneObject->SetParent(root);
  human->sceneObject->SetLocalPosition({});
  human->sceneObject->SetLocalScale(Vector3(1));
  human->sceneObject->SetLocalEulerAngles({});
  human->sceneObject->SetLayerRecursively(root->layer);
  co_return human;
}

/// From its first state, looking anew for the nodes that it moves.
void Restart(Animator& animator) {
  const Ref<AnimatorController> controller = animator.GetController();
  animator.SetController(nullptr);
  animator.SetController(controller);
}

template <class Kind>
bool IsEquipped(const String& itemName, const String& camouflageName) {
  const auto equipped = Inventory().ActiveItem<Kind>();
  if (!equipped) {
    Log::Info("The equipped item \"{}\" is not among those owned", Inventory().ActiveName<Kind>());
    return false;
  }
  // An item without a camouflage name does not count as equal, even when both names are empty.
  // Item names must match exactly, camouflage names in any letter case: "Desert" equals "desert".
  const String installed = CamouflageNameOf(equipped);
  return !installed.empty() && itemName == NameOf<Kind>(equipped) && EqualsIgnoreCase(camouflageName, installed);
}

}  // namespace

TARVIL_REFLECT(ViewerCharacterModel, Component) {
  TARVIL_FIELDS(cameraModel, rootModel, modelRotatorSwipeDrag, offsetAnimationShowX, duraionAnimationShow, isShow);
  TARVIL_METHODS(SetCurrentUserModel, ShowCamera, HideCamera, DestroyModel, RemoveAddon, ResetAnimations);
}

Task<> ViewerCharacterModel::SetCurrentUserModel(bool hideCamera) {
  // A second call while the first still runs gets a finished task at once, so awaiting it does not
  // mean that he is dressed.
  if (loadCurrentModel.IsRunning()) return CompletedTask();
  return loadCurrentModel = SetCurrentUserModelInternal(hideCamera);
}

Task<> ViewerCharacterModel::SetCurrentUserModelInternal(bool hideCamera) {
  // Zero scale hides him while the steps run. Both steps log their failures instead of throwing,
  // so the scale of 1 below is reached even when one fails.
  if (hideCamera) sceneObject->SetLocalScale(Vector3(0));
  // Armour goes first because SetCurrentRifle uses LoadedModel, which SetArmor loads.
  co_await LoggingFailure(SetCurrentArmor());
  co_await LoggingFailure(SetCurrentRifle());
  sceneObject->SetLocalScale(Vector3(1));
}

Task<> ViewerCharacterModel::SetCurrentArmor() {
  if (!Inventory().IsValidData) co_return;
  const CancellationToken token = setCurrentArmorCancellationToken.Restart();
  const Ref<UserArmorData> equipped = Inventory().ActiveArmorData();
  co_await SetArmor(equipped->armor->name, CamouflageNameOf(equipped), token);

  const String addonName = AddonNameOf(equipped);
  if (addonName.empty()) {
    RemoveAddon();
  } else {
    co_await SetArmorAddons(addonName, CamouflageNameOf(equipped), token);
  }
}

Task<> ViewerCharacterModel::SetCurrentRifle() {
  if (!Inventory().IsValidData) co_return;
  const CancellationToken token = setCurrentRifleCancellationToken.Restart();
  const Ref<UserRifleData> equipped = Inventory().ActiveRifleData();
  LoadedModel->SetIdleGunAnimation(equipped->rifle->name);
  co_await SetGun(equipped->rifle->name, CamouflageNameOf(equipped), token);
}

bool ViewerCharacterModel::IsModelEqualsServer() const {
  // Without inventory data there is nothing to compare with, and SetCurrentArmor and
  // SetCurrentRifle would return at once too, so the answer is that nothing differs.
  if (!Inventory().IsValidData) return true;
  return IsEquipped<ArmorKind>(CurrentArmorName, CurrentArmorCamouflageName) &&
         IsEquipped<RifleKind>(CurrentGunName, CurrentGunCamouflageName);
}

Task<> ViewerCharacterModel::SetModelByInfo(String armor, String armorCamouflage, String gun, String gunCamouflage,
                                            String addonName, CancellationToken token) {
  try {
    co_await SetArmor(armor, armorCamouflage, token);
    // Leaves the whole method, so a request cancelled by now does not touch the gun. A failure is
    // only logged, and the gun is still tried.
    if (token.IsCancelled()) co_return;
    co_await SetArmorAddons(addonName, armorCamouflage, token);
  } catch (...) {
    LogCurrentException();
  }
  co_await LoggingFailure(SetGun(gun, gunCamouflage, token));
}

bool ViewerCharacterModel::IsCheckModeEquals(const String& armor, const String& armorCamouflage, const String& gun,
                                             const String& gunCamouflage, const String& addonName) const {
  return LoadedModel && CurrentArmorName == armor && CurrentArmorCamouflageName == armorCamouflage &&
         CurrentGunName == gun && CurrentGunCamouflageName == gunCamouflage && CurrentAddonName == addonName;
}

Task<Human> ViewerCharacterModel::SetArmor(String armorName, String camouflageName, CancellationToken token) {
  // The dropped request gets the soldier as he is now, perhaps in other armour or null.
  if (isChangingArmor) co_return LoadedModel;
  if (token.IsCancelled()) co_return nullptr;
  isChangingArmor = true;
  // Frees the flag on each way out, exceptions and cancellation included; left set, it would turn
  // away all later armour changes.
  const ScopeGuard release([this] { isChangingArmor = false; });

  CurrentArmorName = armorName;
  CurrentArmorCamouflageName = camouflageName;
  // This also opens the catalogue that knows the armour's soldier model.
  const auto camouflages = co_await InventoryImageAssets::GetArmorCamouflageImagesAsync(armorName);
  if (token.IsCancelled()) co_return nullptr;
  const int32_t skinIndex = GetIndexCamouflage(camouflages->SkinsImages(), camouflageName);

  const String modelName = GetModelByArmorName(armorName);
  // Armours may share a soldier model. If the loaded one fits, only his armour changes and the
  // camera stays on; otherwise he is destroyed and built anew below.
  if (LoadedModel && LoadedModel->nameModel != modelName) DestroyModel();
  if (LoadedModel) {
    co_await LoadedModel->SetArmor(armorName, skinIndex);
    co_return LoadedModel;
  }

  HideCamera();
  co_await BuildModel(modelName, skinIndex, token);
  // Also reached after a cancelled build, so that a soldier who did load is not left with the
  // camera off.
  ShowCameraIfLoaded();
  co_return token.IsCancelled() ? nullptr : LoadedModel;
}

Task<> ViewerCharacterModel::BuildModel(String modelName, int32_t skinIndex, CancellationToken token) {
  co_await LoadCharacterModel(modelName);
  // LoadCharacterModel returns null without loading while another load runs, so LoadedModel can
  // still be empty here.
  if (token.IsCancelled() || !LoadedModel) co_return;

  co_await LoadedModel->SetArmor(CurrentArmorName, skinIndex);
  if (token.IsCancelled()) co_return;

  // The gun's name outlives DestroyModel, so the gun asked for last is put on the new soldier,
  // even one requested before any soldier had loaded.
  if (!CurrentGunName.empty()) co_await SetGunW(CurrentGunName, CurrentGunCamouflageName);
  RestartIdlePose();
  // The pose takes effect with the next frame.
  if (!token.IsCancelled()) co_await NextFrame();
}

Task<Model> ViewerCharacterModel::SetGun(String nameModel, String camouflageName, CancellationToken token) {
  if (token.IsCancelled() || loadTaskGun.IsRunning()) return CompletedTask(Model());
  return loadTaskGun = SetGunInternal(std::move(nameModel), std::move(camouflageName), std::move(token));
}

Task<Model> ViewerCharacterModel::SetGunInternal(String nameModel, String camouflageName, CancellationToken token) {
  // With the same gun in hand only its skin changes, and the camera stays on. Any other case hides
  // the camera for the swap.
  if (CurrentGunName == nameModel && currentGunModel) {
    CurrentGunCamouflageName = camouflageName;
    if (const auto gun = currentGunModel.As<content::AssetBundleGunModel>()) co_await gun->SetSkinAsync(camouflageName);
  } else {
    HideCamera();
    co_await SetGunW(nameModel, camouflageName);
    if (token.IsCancelled()) {
      // The request that cancelled this one was dropped, so nobody else would show him.
      ShowCameraIfLoaded();
      co_return currentGunModel;
    }
    // Only after the gun is attached, since the restarted animator looks up its nodes anew.
    RestartIdlePose();
    co_await NextFrame();
    ShowCamera();
  }
  co_await NextFrame();
  co_return currentGunModel;
}

Task<Model> ViewerCharacterModel::SetGunW(String gunModelName, String camouflageName) {
  CurrentGunName = gunModelName;
  CurrentGunCamouflageName = camouflageName;
  if (!LoadedModel) co_return nullptr;

  currentGunModel = co_await LoadedModel->SetGun(gunModelName, camouflageName);
  // DestroyModel may have run while the gun was loading.
  if (!LoadedModel) co_return nullptr;
  // The layer set when the soldier loaded did not reach the gun, which joined him later, so it is
  // applied again to the whole of him.
  LoadedModel->sceneObject->SetLayerRecursively(rootModel->layer);
  LoadedModel->SetIdleGunAnimation(CurrentGunName);
  co_return currentGunModel;
}

Task<Model> ViewerCharacterModel::SetArmorAddons(String addonName, String camouflageName, CancellationToken token) {
  try {
    const auto camouflages = co_await InventoryImageAssets::GetArmorCamouflageImagesAsync(CurrentArmorName);
    if (token.IsCancelled()) co_return nullptr;
    CurrentAddonName = addonName;
    const int32_t skinIndex = GetIndexCamouflage(camouflages->SkinsImages(), camouflageName);
    co_return co_await LoadedModel->SetAssets(addonName, skinIndex, token);
  } catch (...) {
    LogCurrentException();
  }
  co_return nullptr;
}

void ViewerCharacterModel::RemoveAddon() {
  if (LoadedModel) LoadedModel->RemoveAddon();
}

Task<Human> ViewerCharacterModel::LoadCharacterModel(String modelName) {
  if (loadTask.IsRunning()) return CompletedTask(Human());
  return loadTask = LoadCharacterModelInternal(std::move(modelName));
}

Task<Human> ViewerCharacterModel::LoadCharacterModelInternal(String modelName) {
  if (LoadedModel) co_return LoadedModel;
  co_await LoadModelFromAssetBundles::PreloadAssetBundleAsync({bundles::kCommon, bundles::kHumanModels, bundles::kGun});
  LoadedModel = co_await LoadHumanUnder(rootModel, modelName.empty() ? GetCurrentServerArmorName() : modelName);
  LoadedModel->SetController(content::HumanAnimationControllerType::Idle);
  LoadedModel->nameModel = modelName;
  co_return LoadedModel;
}

void ViewerCharacterModel::DestroyModel() {
  if (!LoadedModel) return;
  for (const Handle<SceneObject>& child : rootModel->Children()) child->DestroyNow();
  LoadedModel = nullptr;
}

void ViewerCharacterModel::ResetAnimations() {
  if (!CurrentGunName.empty()) RestartIdlePose();
}

void ViewerCharacterModel::RestartIdlePose() {
  if (!LoadedModel) return;
  if (const Handle<Animator> animator = LoadedModel->GetAnimator()) Restart(*animator);
  LoadedModel->SetIdleGunAnimation(CurrentGunName);
}

void ViewerCharacterModel::ShowCamera() {
  // While isShow is false, the swaps above can hide the camera but not bring it back.
  if (isShow) cameraModel->Show();
}

void ViewerCharacterModel::ShowCameraIfLoaded() {
  if (LoadedModel) ShowCamera();
}

Task<> ViewerCharacterModel::HideAnimation(bool isLeft) {
  // With an offset of 5 and isLeft true he slides to x = 5; ShowAnimation(true) then puts him at
  // -5 and slides him to 0.
  return SlideTo(isLeft ? offsetAnimationShowX : -offsetAnimationShowX);
}

Task<> ViewerCharacterModel::ShowAnimation(bool isLeft) {
  Vector3 start = rootModel->GetLocalPosition();
  start.x = isLeft ? -offsetAnimationShowX : offsetAnimationShowX;
  rootModel->SetLocalPosition(start);
  return SlideTo(0);
}

Task<> ViewerCharacterModel::SlideTo(float x) { return Tween::LocalX(rootModel, x, duraionAnimationShow).Ended(); }

String ViewerCharacterModel::GetCurrentServerArmorName() {
  return GetModelByArmorName(NameOf<ArmorKind>(Inventory().ActiveArmorData()));
}

String ViewerCharacterModel::GetModelByArmorName(const String& armorName) {
  // The name is empty, with no error raised, while the bundle information or the catalogue is
  // absent.
  if (!LoadModelFromAssetBundles::GetAssetInfosCollection()) return {};
  const auto catalogue =
      LoadModelFromAssetBundles::GetInfoAssetBundleByNameAsset<content::InfoHumanModelsAssets>(bundles::kHumanModels);
  return catalogue ? catalogue->GetModelNameByArmor(armorName) : String("");
}

int32_t ViewerCharacterModel::GetIndexCamouflage(const Handle<ImagesCollection>& collection,
                                                 const String& nameCamouflage) {
  // A missing collection and an empty name both give -1, which is treated like any negative result
  // of GetImageIndex: -1 becomes 1, while a found index of 0 is kept.
  const int32_t index = collection && !nameCamouflage.empty() ? collection->GetImageIndex(nameCamouflage) : -1;
  return index >= 0 ? index : kDefaultSkinIndex;
}

}  // namespace tarvil::inventory
