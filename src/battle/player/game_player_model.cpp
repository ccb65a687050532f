/*
 * Recomputes both permissions, to shoot and to zoom, whenever reloading, death or the pause
 * between shots changes.
 */
#include "battle/player/game_player_model.h"

#include "engine/reflect/reflect.h"

namespace tarvil::battle {

TARVIL_REFLECT(GamePlayerModel, Component) {}
TARVIL_REFLECT(PlayerModelController, Component) { TARVIL_FIELDS(PlayerModel); }

void PlayerModelController::OnEnable() {
  subscriptions += PlayerModel->weaponReloading.Subscribe(this, &PlayerModelController::Refresh);
  subscriptions += PlayerModel->isDead.Subscribe(this, &PlayerModelController::Refresh);
  subscriptions += PlayerModel->betweenShoots.Subscribe(this, &PlayerModelController::Refresh);
}

void PlayerModelController::Refresh() {
  const bool handsFree = !PlayerModel->weaponReloading.Get() && !PlayerModel->isDead.Get();
  PlayerModel->canShoot.Set(handsFree && !PlayerModel->betweenShoots.Get());
  // The pause between shots is left out here, so the scope can stay open while the next shot is
  // held back.
  PlayerModel->canZoom.Set(handsFree);
}

}  // namespace tarvil::battle
