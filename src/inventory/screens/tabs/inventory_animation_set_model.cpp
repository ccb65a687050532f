/*
 * Changes the gun or armour on the shared character for a preview. If either look names the model
 * he already shows, its camouflage is updated in place. Otherwise he slides out, both parts are
 * loaded in turn and he slides back in, or he returns to the equipped outfit when no side is
 * given.
 */
#include "inventory/screens/tabs/inventory_animation_set_model.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inventory {

TARVIL_REFLECT(InventoryAnimationSetModel, Component) { TARVIL_FIELDS(waitIndicator, sharedModelViewPoint); }

Task<> InventoryAnimationSetModel::UpdateModelToCharacter(Look gun, Look armor, std::optional<bool> isLeftItem) {
  constexpr float kSpinnerDelay = 3;
  constexpr float kLongestWait = 10;
  // UpdateGun and UpdateArmor take their token from this source, so it is restarted before either
  // can run.
  updateModelToCharacterCancellationToken.Restart();
  const Handle<ViewerCharacterModel> viewer = Viewer();

  const bool isSameArmor = viewer->CurrentArmorName == armor.model;
  const bool isSameGun = viewer->CurrentGunName == gun.model;
  if (isSameArmor) UpdateArmor(armor);
  if (isSameGun) UpdateGun(gun);
  // One match is enough to finish: only a change of model needs the slide and the wait indicator.
  if (isSameArmor || isSameGun) co_return;

  waitIndicator->Show(kSpinnerDelay, kLongestWait, true);
  if (isLeftItem) {
    co_await viewer->HideAnimation(*isLeftItem);
    // Both parts are awaited between hiding and showing, so the swap happens out of sight.
    co_await UpdateArmor(armor);
    co_await UpdateGun(gun);
    co_await viewer->ShowAnimation(*isLeftItem);
  } else {
    co_await ReturnToServerModel();
  }
  waitIndicator->Hide();
}

Task<> InventoryAnimationSetModel::UpdateGun(Look gun) {
  if (gun.model.IsNull() || gun.camouflage.IsNull()) co_return;
  co_await Viewer()->SetGun(gun.model, gun.camouflage, updateModelToCharacterCancellationToken.Token());
}

Task<> InventoryAnimationSetModel::UpdateArmor(Look armor) {
  if (armor.model.IsNull() || armor.camouflage.IsNull()) co_return;
  co_await Viewer()->SetArmor(armor.model, armor.camouflage, updateModelToCharacterCancellationToken.Token());
}

}  // namespace tarvil::inventory
