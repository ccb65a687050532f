#pragma once

#include "battle/player/game_player_model.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// Hands the values of the player's model to a scene's bindings.
class GamePlayerModelUI : public Component {
 public:
  Handle<GamePlayerModel> playerModel;

  ui::UniEventInt ammoCurrent;
  ui::UniEventInt ammoMax;
  ui::UniEventBool scopeActive;
  ui::UniEventBool scopeNotActive;
  ui::UniEventFloat scopeTargetZoom;
  ui::UniEventFloat scopeCurrentZoom;
  ui::UniEventFloat scopeMinZoom;
  ui::UniEventFloat scopeMaxZoom;
  ui::UniEventBoolBi weaponReloading;
  ui::UniEventBoolBi canShoot;
  ui::UniEventBoolBi canZoom;
  ui::UniEventBoolBi divideBotsInWarmMode;
  ui::UniEventBoolBi showHands;
  ui::UniEventBoolBi isDead;
  ui::UniEventString locationName;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

/// Works out the terms of a respawn and whether every hit counts as a headshot, and shows them.
class UiPlayerStateController : public Component {
 public:
  Handle<GamePlayerModel> PlayerModel;

  ui::UniEventBool onRespawnAllowChanged;
  ui::UniEventBool onQuickResp;
  ui::UniEventBool onAutoHeadshot;
  ui::UniEventInt onRespawnCost;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void UpdateRespawnAllow();
  void UpdateStatusValues();

  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
