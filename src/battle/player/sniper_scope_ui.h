#pragma once

#include "battle/player/game_player_model.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// What the player sees through the scope.
class AbstractSniperScopeUI : public Component {
 public:
  virtual void SetPlayerModel(const Handle<GamePlayerModel>& /*model*/) {}
};

/// A scope view that shows the zoom and the ammunition, and takes the zoom from a slider.
class DefaultSniperScopeUi : public AbstractSniperScopeUI {
 public:
  void SetPlayerModel(const Handle<GamePlayerModel>& model) override;
  void SetTargetZoom(float zoom);

  ui::UniEventFloat onZoomCurrentChanged;
  ui::UniEventFloat onZoomTargetChanged;
  ui::UniEventFloat onZoomMinChanged;
  ui::UniEventFloat onZoomMaxChanged;
  ui::UniEventInt onAmmoChanged;

 private:
  Handle<GamePlayerModel> playerModel;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
