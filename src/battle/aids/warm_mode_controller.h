#pragma once

#include "engine/base/core/observable.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "network/records/battle/game.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// The thermal scan's switch and battery. `WarmMode` shows the scan.
class WarmModeController : public Component {
 public:
  /// Switching on needs some charge.
  void SetActive(bool active);
  void Switch() { SetActive(!scanActive.Get()); }

  /// The scan starts by itself with the battle and with each new life.
  Observable<bool> autoEnable{false};
  /// The player has a battery in this battle, even if it is empty by now.
  Observable<bool> scanAvailable{false};
  Observable<bool> scanCanActivate{false};
  Observable<bool> scanActive{false};
  /// In seconds of scanning.
  Observable<float> batteryValue{0};

  ui::UniEventBool onAutoEnable;
  SignalBool onScanAvailableChange;
  SignalBool onScanCanActivateChange;
  SignalBool onScanActiveChange;
  SignalFloat onBatteryValueChange;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { subscriptions.Clear(); }

  void TakeBattery();
  void OnBatteryChange(float seconds);
  void OnUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& update);
  void TryAutoEnable();

  String batteryReceivedForBattleUuid;
  Subscriptions subscriptions;
};

/// Rounds the battery's charge up to whole seconds, and tells only when those change.
class BatteryGauge : public Component {
 public:
  void SetCharge(float seconds);

  ui::UniEventInt onSecondsChange;

 private:
  std::optional<int32_t> shown;
};

}  // namespace tarvil::battle
