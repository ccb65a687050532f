/*
 * Polls the battle's countdown every frame, but updates the text, colour and tick only when the
 * whole second changes.
 */
#include "battle/hud/finish_battle_timer.h"

#include "battle/matchmaking/model/current_game_status.h"

namespace tarvil::battle {

TARVIL_REFLECT(FinishBattleTimer, Component) {
  TARVIL_FIELDS(normalColor, lowTimeColor, lowTimeSeconds, textTime, onColorChanged, onLowTimeStateEnabledTick);
  TARVIL_PROPERTIES(LowTimeStateEnabled);
}

void FinishBattleTimer::SetLowTimeStateEnabled(bool value) {
  if (std::exchange(lowTimeStateEnabled, value) != value) ShowColor();
}

void FinishBattleTimer::OnUpdate() {
  constexpr int32_t kMinute = 60;
  const Ref<TimeData> countdown = CurrentGameStatus::Get()->finishedVia;
  if (!countdown) return;
  const int32_t seconds = std::max(0, countdown->GetActualVia());
  // The clamp above keeps `seconds` at 0 or more, so the initial -1 lets the first reading
  // through.
  if (std::exchange(lastSeconds, seconds) == seconds) return;

  SetLowTimeStateEnabled(seconds <= lowTimeSeconds);
  // 125 seconds gives "02:05".
  textTime.Invoke(fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute));
  // Must follow the state update, so that the first low second ticks too.
  if (lowTimeStateEnabled) onLowTimeStateEnabledTick.Invoke();
}

}  // namespace tarvil::battle
