#include "battle/player/sniper_scope_ui.h"

namespace tarvil::battle {

TARVIL_REFLECT(AbstractSniperScopeUI, Component) {}

TARVIL_REFLECT(DefaultSniperScopeUi, AbstractSniperScopeUI) {
  TARVIL_FIELDS(onZoomCurrentChanged, onZoomTargetChanged, onZoomMinChanged, onZoomMaxChanged, onAmmoChanged);
  TARVIL_PROPERTIES(TargetZoom);
}

void DefaultSniperScopeUi::SetPlayerModel(const Handle<GamePlayerModel>& model) {
  subscriptions.Clear();
  playerModel = model;
  if (!model) return;
  Forward(model->ammoCurrent, onAmmoChanged);
  Forward(model->scope.maxZoom, onZoomMaxChanged);
  Forward(model->scope.minZoom, onZoomMinChanged);
  Forward(model->scope.currentZoom, onZoomCurrentChanged);
  Forward(model->scope.targetZoom, onZoomTargetChanged);
}

void DefaultSniperScopeUi::SetTargetZoom(float zoom) {
  if (playerModel) playerModel->scope.targetZoom.Set(zoom);
}

}  // namespace tarvil::battle
