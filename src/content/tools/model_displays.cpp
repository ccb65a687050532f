/*
 * Fills the displays of the test scene from the catalogues, one model after another. The base
 * class preloads the bundles, waits for the derived `Fill` and then signals that it is done.
 * `Fill` loads a model for each cell, puts it in its place and then dresses it. Each soldier is
 * awaited before the next is begun, and the number of those finished decides which rifle comes
 * next.
 */
#include "content/tools/model_displays.h"

#include "content/bundles/load_asset_bundle_utils.h"
#include "content/download/download_assets_service.h"
#include "core/services/services.h"
#include "engine/reflect/enums.h"

namespace tarvil::content {
namespace {

using bundle_names::kGun;
using bundle_names::kHumanModels;

Ref<InfoGunModelsAssets> Rifles() { return LoadAssetBundleUtils::GetInfoAssetBundles<InfoGunModelsAssets>(kGun); }

Ref<InfoHumanModelsAssets> Soldiers() {
  return LoadAssetBundleUtils::GetInfoAssetBundles<InfoHumanModelsAssets>(kHumanModels);
}

}  // namespace

TARVIL_REFLECT(ContentTestGate, Component) { TARVIL_FIELDS(onDone); }
TARVIL_REFLECT(ModelDisplay, Component) { TARVIL_FIELDS(columnStep, rowStep, turn, onFilled); }
TARVIL_REFLECT(RifleRack, ModelDisplay) {}
TARVIL_REFLECT(SoldierLineUp, ModelDisplay) {
  TARVIL_FIELDS(showPoses);
  TARVIL_METHODS(Play, SetDead);
}

Task<> ContentTestGate::Download() {
  onDone.Invoke(co_await Services::Get<DownloadAssetsService>()->LoadAssetsAsync());
}

Task<> ModelDisplay::FillAndTell() {
  // `Fill` asks for both catalogues with calls that don't wait, so their bundles are awaited here.
  co_await LoadModelFromAssetBundles::PreloadAssetBundleAsync({kGun, kHumanModels});
  co_await Fill();
  onFilled.Invoke();
}

void ModelDisplay::Place(const Handle<SceneObject>& model, int column, int row) const {
  // The parent goes first, because the position and the turn below are relative to it.
  model->SetParent(sceneObject);
  // With a column step of (1, 0, 0) and a row step of (0, 0, 2), column 3 of row 1 stands at (3,
  // 0, 2).
  model->SetLocalPosition(columnStep * static_cast<float>(column) + rowStep * static_cast<float>(row));
  model->SetLocalEulerAngles(turn);
}

Task<> RifleRack::Fill() {
  const auto rifles = Rifles()->weakRefToModels;
  for (int row = 0; row < rifles.Count(); ++row) {
    const String name = rifles[row]->nameModel;
    const auto camouflages = (co_await Rifles()->GetImageCollectionByName(name))->skins->GetAllImages();
    for (int column = 0; column < camouflages.Count(); ++column) {
      const auto rifle = co_await AssetBundleGunModel::LoadFor(this, "", name, camouflages[column]->name);
      Place(rifle->sceneObject, column, row);
      co_await rifle->SetSkinAsync(camouflages[column]->name);
    }
  }
}

Task<> SoldierLineUp::Fill() {
  const auto armours = Soldiers()->helmetClothingCombination->helmetClothingCombination;
  for (int row = 0; row < armours.Count(); ++row) {
    const auto camouflages = (co_await Soldiers()->GetImageCollectionByName(armours[row]->serverArmorName))->skins;
    const int columns = showPoses ? EnumValues<HumanAnimationControllerType>().Count() : camouflages->images.Count();
    for (int column = 0; column < columns; ++column) co_await AddSoldier(armours[row], column, row);
  }
}

Task<> SoldierLineUp::AddSoldier(Ref<HelmetClothingCombination> armour, int column, int row) {
  const auto soldier = co_await LoadModelFromAssetBundles::LoadAssetHumanModelAsynx(armour->nameHumanModel);
  Place(soldier->sceneObject, column, row);
  if (showPoses) soldier->SetController(static_cast<HumanAnimationControllerType>(column));

  // Poses take up the columns, so the camouflage then goes by the row: all soldiers of row 2 wear
  // index 2.
  const int skin = showPoses ? row : column;
  co_await soldier->SetArmor(armour->serverArmorName, skin);
  const auto rifles = Rifles()->weakRefToModels;
  // He joins the list only at the end, so the count is still the number of soldiers before him.
  // With 5 rifles, the seventh soldier finds a count of 6 and gets the rifle at place 1.
  co_await soldier->SetGun(rifles[soldiers.Count() % rifles.Count()]->nameModel, "original");
  // The first column stays without one.
  const auto additions = Soldiers()->bustersClothesItems->GetAllImages();
  // Column 1 gets the addition at place 0. Columns beyond the last addition go without.
  if (additions.HasIndex(column - 1)) co_await soldier->SetAssets(additions[column - 1]->name, skin, {});
  soldiers.Add(soldier);
}

void SoldierLineUp::SetOnAll(const String& parameter, bool value) {
  // A soldier who is still being dressed isn't in the list yet, so the call passes him by.
  for (const auto& soldier : soldiers) soldier->GetAnimator()->SetBool(parameter, value);
}

}  // namespace tarvil::content
