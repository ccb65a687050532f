/*
 * Shows a character, given by the names of its equipment, in a viewer that belongs to the screen.
 * `SetModel` cancels the previous load and starts `SetModelAsync`, which hides the old model,
 * loads the bundles, builds the new model and reveals it last. The token is checked after each
 * wait, so an outdated load stops before it touches the viewer again.
 */
#include "social/profile/profile_model_viewer.h"

#include "content/bundles/load_model_from_asset_bundles.h"
#include "engine/async/waits.h"

namespace tarvil::social {

TARVIL_RECORD(PlayerAppearanceInfo, Record, armor, armorCamouflage, gun, gunCamouflage, addonName)

TARVIL_REFLECT(ProfileModelViewer, Component) {
  TARVIL_FIELDS(viewerCharacterModel);
  TARVIL_METHODS(SetModel, TestSetCurrent, TestModel);
}

namespace {

// Null and empty names count as different, whatever `==` makes of them.
bool SameName(const String& a, const String& b) { return a.IsNull() == b.IsNull() && a == b; }

int32_t HashOf(const String& text) { return text.IsNull() ? 0 : static_cast<int32_t>(std::hash<String>{}(text)); }

}  // namespace

bool PlayerAppearanceInfo::operator==(const PlayerAppearanceInfo& other) const {
  return SameName(armor, other.armor) && SameName(armorCamouflage, other.armorCamouflage) && SameName(gun, other.gun) &&
         SameName(gunCamouflage, other.gunCamouflage) && SameName(addonName, other.addonName);
}

// Covers the same fields as `==`, so equal records hash alike. Order matters: hashes 1 and 2 for
// the first two names combine to 397 ^ 2 = 399, swapped to 794 ^ 1 = 795. The arithmetic is
// unsigned because it may overflow, which is undefined for signed integers.
int32_t PlayerAppearanceInfo::Hash() const {
  uint32_t hash = static_cast<uint32_t>(HashOf(armor));
  for (const String* next : {&armorCamouflage, &gun, &gunCamouflage, &addonName}) {
    hash = (hash * 397) ^ static_cast<uint32_t>(HashOf(*next));
  }
  return static_cast<int32_t>(hash);
}

Task<> ProfileModelViewer::PreloadAssets() {
  co_await content::LoadModelFromAssetBundles::PreloadAssetBundleAsync(
      {"Common", "HumanModels", "gun", "ImagesAssets"});
}

Task<> ProfileModelViewer::SetCurrentUserModel() {
  co_await PreloadAssets();
  // Tested after the wait, as the viewer may be gone by the time the bundles are loaded.
  if (viewerCharacterModel) co_await viewerCharacterModel->SetCurrentUserModel(true);
}

void ProfileModelViewer::SetModel(const Ref<PlayerAppearanceInfo>& info) {
  if (!info) return;
  const CancellationToken token = taskCancellationToken.Restart();
  SetModelAsync(info->armor, info->armorCamouflage, info->gun, info->gunCamouflage, info->addonName, token);
}

Task<> ProfileModelViewer::SetModelAsync(String armor, String armorCamouflage, String gun, String gunCamouflage,
                                         String addonName, CancellationToken token) {
  // The local handle keeps the whole load on one viewer, even if the field is reassigned during a
  // wait.
  const Handle<inventory::ViewerCharacterModel> viewer = viewerCharacterModel;
  if (!viewer) co_return;
  // A cancelled load leaves him unseen: the load that replaced it shows him again.
  viewer->sceneObject->SetLocalScale(Vector3(0));
  viewer->DestroyModel();
  co_await NextFrame();
  if (token.IsCancelled()) co_return;
  co_await PreloadAssets();
  if (token.IsCancelled()) co_return;
  co_await viewer->SetModelByInfo(armor, armorCamouflage, gun, gunCamouflage, addonName, token);
  if (token.IsCancelled()) co_return;
  viewer->isShow = true;
  co_await NextFrame();
  if (token.IsCancelled()) co_return;
  viewer->ShowCamera();
  co_await NextFrame();
  if (token.IsCancelled()) co_return;
  // Scale 1 undoes the hiding above, and comes last so that the model is built and the camera on
  // before he is seen.
  viewer->sceneObject->SetLocalScale(Vector3(1));
}

void ProfileModelViewer::TestModel() { SetModel(PlayerAppearanceInfo{.armor = "ranger", .gun = "svk"}); }

void ProfileModelViewer::StopAndClear() {
  // The new token is not needed; restarting serves to cancel the load under way, which would
  // otherwise build a model after this clearing.
  taskCancellationToken.Restart();
  if (viewerCharacterModel) viewerCharacterModel->DestroyModel();
}

}  // namespace tarvil::social
