#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::battle {

/// The battle's clock. It changes colour and ticks for the last few seconds.
class FinishBattleTimer : public Component {
 public:
  bool IsLowTimeStateEnabled() const { return lowTimeStateEnabled; }
  void SetLowTimeStateEnabled(bool value);

  Color normalColor = Color::White();
  Color lowTimeColor{1, 0, 0, 1};
  int32_t lowTimeSeconds = 10;
  SignalString textTime;
  SignalColor onColorChanged;
  Signal<> onLowTimeStateEnabledTick;

 private:
  void OnStart() override { ShowColor(); }
  void OnUpdate() override;
  void ShowColor() const { onColorChanged.Invoke(lowTimeStateEnabled ? lowTimeColor : normalColor); }

  int32_t lastSeconds = -1;
  bool lowTimeStateEnabled = false;
};

}  // namespace tarvil::battle
