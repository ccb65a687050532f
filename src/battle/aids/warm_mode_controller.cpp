/*
 * Holds the thermal scan's charge in seconds and decides when the scan may run. The battle's
 * status sets the charge once per battle through `TakeBattery`, and a running scan drains it in
 * `OnUpdate`. `OnBatteryChange` derives from the charge whether the scan can be switched on.
 * Running dry or dying ends the scan, and `TryAutoEnable` can start it again with a battle or a
 * new life.
 */
#include "battle/aids/warm_mode_controller.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "core/game_state/game_info.h"
#include "engine/async/time.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"
#include "network/stats/stats_utils.h"
#include "network/stats/typed_client_stats.h"
#include "ui/bindings/forward.h"

namespace tarvil::battle {

TARVIL_REFLECT(WarmModeController, Component) {
  TARVIL_FIELDS(onAutoEnable, onScanAvailableChange, onScanCanActivateChange, onScanActiveChange, onBatteryValueChange);
  TARVIL_METHODS(SetActive, Switch);
}
TARVIL_REFLECT(BatteryGauge, Component) {
  TARVIL_FIELDS(onSecondsChange);
  TARVIL_METHODS(SetCharge);
}

void WarmModeController::OnEnable() {
  subscriptions +=
      Network().AddEventListener(ClientEvents::battle::status, Handler<&WarmModeController::TakeBattery>(this));
  subscriptions += Network().AddEventListener(ClientEvents::battle::updatePlayerStatus,
                                              Handler<&WarmModeController::OnUpdatePlayerStatus>(this));
  TakeBattery();
}

void WarmModeController::OnStart() {
  ui::Forward(autoEnable, this, onAutoEnable);
  ui::Forward(scanActive, this, onScanActiveChange);
  ui::Forward(scanCanActivate, this, onScanCanActivateChange);
  ui::Forward(scanAvailable, this, onScanAvailableChange);
  batteryValue.Subscribe(this, &WarmModeController::OnBatteryChange);
}

void WarmModeController::OnUpdate() {
  if (!scanActive.Get()) return;
  // Clamped, so 0.01 s of charge less a 0.02 s frame gives 0 and not -0.01, and the scan stops in
  // that same frame.
  batteryValue.Set(std::max(0.0f, batteryValue.Get() - Time::Delta()));
  if (batteryValue.Get() <= 0) scanActive.Set(false);
}

void WarmModeController::SetActive(bool active) {
  // Switching off is accepted whatever the charge; a refused switch on leaves `scanActive` as it
  // was.
  if (!active || scanCanActivate.Get()) scanActive.Set(active);
}

void WarmModeController::TakeBattery() {
  const Ref<CurrentGameStatus> status = CurrentGameStatus::Get();
  // A status can come again within a battle, and enabling the component also leads here. Without
  // this check either would refill the charge already used.
  if (status->GetBattleUuid() == batteryReceivedForBattleUuid) return;
  batteryReceivedForBattleUuid = status->GetBattleUuid();
  const Ref<PlayerState> state = status->GetMyPlayerState();
  batteryValue.Set(state ? static_cast<float>(state->battery) : 0);
  scanAvailable.Set(batteryValue.Get() > 0);
  TryAutoEnable();
}

void WarmModeController::OnBatteryChange(float seconds) {
  onBatteryValueChange.Invoke(seconds);
  scanCanActivate.Set(seconds > 0);
  // A drop to zero does not clear this, so visor pickups are still placed for a player whose
  // battery ran dry.
  if (seconds > 0) scanAvailable.Set(true);
}

void WarmModeController::OnUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& update) {
  if (update->id != OwnUuid()) return;
  // Empty when the update does not mention the stat, and then neither branch runs.
  const std::optional<bool> died = StatsUtils::Find(update->updateStatsPlayer, TypedClientStats::isDied);
  if (died == true) scanActive.Set(false);
  if (died == false) TryAutoEnable();
}

void WarmModeController::TryAutoEnable() {
  if (autoEnable.Get() && scanAvailable.Get()) scanActive.Set(true);
}

void BatteryGauge::SetCharge(float seconds) {
  const int32_t whole = CeilToInt(seconds);
  // 2.3 and 2.1 both round up to 3 and signal once; 1.9 signals 2. `shown` starts empty, so the
  // first call signals even for 0.
  if (std::exchange(shown, whole) != whole) onSecondsChange.Invoke(whole);
}

}  // namespace tarvil::battle
