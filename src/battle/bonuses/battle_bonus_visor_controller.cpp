/*
 * Joins the thermal scan's controller to the pickup manager. The scan's availability decides
 * whether the pickup's name is in the manager's ignore set, and the player's own shot at such a
 * pickup adds its seconds to the battery.
 */
#include "battle/bonuses/battle_bonus_visor_controller.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "core/game_state/game_info.h"
#include "engine/scene/world.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"

namespace tarvil::battle {

TARVIL_REFLECT(BattleBonusVisorController, Component) { TARVIL_FIELDS(bonusId, WarmModeController); }

void BattleBonusVisorController::OnEnable() {
  using Self = BattleBonusVisorController;
  bonusManager = World::Current().FindComponent<BonusManager>();
  subscriptions += Network().AddEventListener(ClientEvents::battle::bonusShot, Handler<&Self::OnBonusShot>(this));
  subscriptions += WarmModeController->onScanAvailableChange.Subscribe(this, &Self::OnScanAvailableChange);
  // Applied by hand, as the scan may have become available before this subscription was made.
  OnScanAvailableChange(WarmModeController->scanAvailable.Get());
}

void BattleBonusVisorController::OnScanAvailableChange(bool available) {
  if (!bonusManager) return;
  if (available) {
    bonusManager->ignoreBonuseIds.erase(bonusId);
  } else {
    // Affects later spawns only; a pickup that is already placed stays.
    bonusManager->ignoreBonuseIds.insert(bonusId);
  }
}

void BattleBonusVisorController::OnBonusShot(const Ref<PlayerShotBonusEventData>& shot) {
  if (shot->playerID != OwnUuid() || shot->bonus != bonusId || !shot->payload) return;
  Observable<float>& battery = WarmModeController->batteryValue;
  // With 3.5 s left, a visor of 10 gives 13.5 s. A payload without a visor amount adds 0.
  battery.Set(battery.Get() + static_cast<float>(shot->payload->visor.value_or(0)));
}

}  // namespace tarvil::battle
