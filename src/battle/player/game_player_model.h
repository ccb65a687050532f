#pragma once

#include "engine/base/core/observable.h"
#include "engine/scene/component.h"
#include "network/records/common.h"

namespace tarvil::battle {

using BattleTypeReactiveProperty = Observable<BattleType>;

/// The state of the scope. Zooms are magnification factors.
struct SniperScopeModel {
  Observable<bool> active{false};
  Observable<float> minZoom{1};
  Observable<float> maxZoom{1};
  Observable<float> currentZoom{1};
  Observable<float> targetZoom{1};
};

/// What the battle's components know of the local player. There is one in each battle scene.
class GamePlayerModel : public Component {
 public:
  // Written by `FireSystem`.
  Observable<int32_t> ammoCurrent{50};
  Observable<int32_t> ammoMax{50};
  Observable<bool> betweenShoots{false};
  Observable<bool> weaponReloading{false};

  // Written by `PlayerModelController`.
  Observable<bool> canShoot{true};
  Observable<bool> canZoom{true};

  // Written by `Player`.
  Observable<bool> rifleSmartActive{false};
  Observable<bool> divideBotsInWarmMode{false};
  Observable<bool> isDead{false};
  Observable<bool> gameActive{false};
  Observable<bool> gameFinished{false};
  Observable<String> locationName{""};
  BattleTypeReactiveProperty battleType{BattleType::none};

  // Written by the interface and the death animation.
  Observable<bool> showHands{false};
  Observable<bool> respawnAllow{false};
  Observable<int32_t> respawnCost{0};
  Observable<bool> quickresp{false};
  Observable<bool> autoHeadshot{false};

  SniperScopeModel scope;
  /// Carries the attacker.
  Event<Handle<SceneObject>> takeHit;
};

/// Works out whether the player may shoot and zoom.
class PlayerModelController : public Component {
 public:
  Handle<GamePlayerModel> PlayerModel;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Refresh();

  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
