/*
 * Passes the model's zoom and ammunition on to the view's events, and writes the zoom chosen in
 * the view back to the model.
 */
#include "battle/player/sniper_scope_ui.h"

#include "ui/bindings/forward.h"

namespace tarvil::battle {

TARVIL_REFLECT(AbstractSniperScopeUI, Component) {}

TARVIL_REFLECT(DefaultSniperScopeUi, AbstractSniperScopeUI) {
  TARVIL_FIELDS(onZoomCurrentChanged, onZoomTargetChanged, onZoomMinChanged, onZoomMaxChanged, onAmmoChanged);
  TARVIL_PROPERTIES(TargetZoom);
}

void DefaultSniperScopeUi::SetPlayerModel(const Handle<GamePlayerModel>& model) {
  // Drops the former model's subscriptions first, so only the new one feeds the events; an unset
  // model just disconnects.
  subscriptions.Clear();
  playerModel = model;
  if (!model) return;
  subscriptions += ui::Forward(model->ammoCurrent, this, onAmmoChanged);
  subscriptions += ui::Forward(model->scope.maxZoom, this, onZoomMaxChanged);
  subscriptions += ui::Forward(model->scope.minZoom, this, onZoomMinChanged);
  subscriptions += ui::Forward(model->scope.currentZoom, this, onZoomCurrentChanged);
  subscriptions += ui::Forward(model->scope.targetZoom, this, onZoomTargetChanged);
}

void DefaultSniperScopeUi::SetTargetZoom(float zoom) {
  // Sets only the target; MouseLook moves the shown zoom there.
  if (playerModel) playerModel->scope.targetZoom.Set(zoom);
}

}  // namespace tarvil::battle
