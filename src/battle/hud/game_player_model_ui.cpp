/*
 * Connects the player's model to the interface. One component only forwards model values to
 * bindings; the other also writes to the model, working out the respawn values from the battle
 * status and the model's own flags, then forwards the results. Both drop their subscriptions when
 * disabled and make them again when enabled.
 */
#include "battle/hud/game_player_model_ui.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"
#include "ui/bindings/forward.h"

namespace tarvil::battle {

using ui::Forward;

TARVIL_REFLECT(GamePlayerModelUI, Component) {
  TARVIL_FIELDS(playerModel, ammoCurrent, ammoMax, scopeActive, scopeNotActive, scopeTargetZoom, scopeCurrentZoom,
                scopeMinZoom, scopeMaxZoom, weaponReloading, canShoot, canZoom, divideBotsInWarmMode, showHands, isDead,
                locationName);
}

TARVIL_REFLECT(UiPlayerStateController, Component) {
  TARVIL_FIELDS(PlayerModel, onRespawnAllowChanged, onQuickResp, onAutoHeadshot, onRespawnCost);
}

void GamePlayerModelUI::OnEnable() {
  GamePlayerModel& model = *playerModel;
  subscriptions += Forward(model.ammoCurrent, this, ammoCurrent);
  subscriptions += Forward(model.ammoMax, this, ammoMax);
  subscriptions += Forward(model.scope.active, this, scopeActive);
  // The opposite of `scopeActive`, for bindings that show something only while the scope is down.
  subscriptions += model.scope.active.Subscribe(this, [this](bool active) { scopeNotActive.Invoke(!active); });
  subscriptions += Forward(model.scope.minZoom, this, scopeMinZoom);
  subscriptions += Forward(model.scope.maxZoom, this, scopeMaxZoom);
  subscriptions += Forward(model.scope.currentZoom, this, scopeCurrentZoom);
  subscriptions += Forward(model.scope.targetZoom, this, scopeTargetZoom);
  subscriptions += Forward(model.weaponReloading, this, weaponReloading);
  subscriptions += Forward(model.canShoot, this, canShoot);
  subscriptions += Forward(model.divideBotsInWarmMode, this, divideBotsInWarmMode);
  subscriptions += Forward(model.showHands, this, showHands);
  subscriptions += Forward(model.canZoom, this, canZoom);
  subscriptions += Forward(model.isDead, this, isDead);
  subscriptions += Forward(model.locationName, this, locationName);
}

void UiPlayerStateController::OnEnable() {
  using Self = UiPlayerStateController;
  subscriptions += Network().AddEventListener(ClientEvents::battle::status, Handler<&Self::UpdateStatusValues>(this));
  // Both flags feed `UpdateRespawnAllow`, so a change in either one works the permission out
  // afresh.
  subscriptions += PlayerModel->isDead.Subscribe(this, &Self::UpdateRespawnAllow);
  subscriptions += PlayerModel->gameFinished.Subscribe(this, &Self::UpdateRespawnAllow);
  // Uses the status already stored, without waiting for the next event. It comes before the
  // forwards below, so the model holds up-to-date values when they are connected.
  UpdateStatusValues();
  subscriptions += Forward(PlayerModel->respawnAllow, this, onRespawnAllowChanged);
  subscriptions += Forward(PlayerModel->quickresp, this, onQuickResp);
  subscriptions += Forward(PlayerModel->autoHeadshot, this, onAutoHeadshot);
  subscriptions += Forward(PlayerModel->respawnCost, this, onRespawnCost);
}

void UiPlayerStateController::UpdateRespawnAllow() {
  // A dead player may respawn only while the game goes on: dead and finished gives false, as does
  // alive.
  PlayerModel->respawnAllow.Set(PlayerModel->isDead.Get() && !PlayerModel->gameFinished.Get());
}

void UiPlayerStateController::UpdateStatusValues() {
  constexpr int32_t kRespawnCost = 1;
  const Ref<ConnectedPlayer> me = CurrentGameStatus::Get()->GetMyPlayer();
  // Until our own player is known, the model keeps the values it has.
  if (!me) return;
  // A player without a state is treated as one with a default `PlayerState`.
  const PlayerState state = me->playerState ? *me->playerState : PlayerState{};
  PlayerModel->quickresp.Set(state.resurrectSpeedUp);
  // With `resurrectSpeedUp` the respawn costs 0, otherwise 1.
  PlayerModel->respawnCost.Set(state.resurrectSpeedUp ? 0 : kRespawnCost);
  PlayerModel->autoHeadshot.Set(state.autoheadshots);
}

}  // namespace tarvil::battle
