/*
 * Sends the local player's maximum and current hit points to two signals, on enabling and again at
 * each status or player-status event.
 */
#include "battle/hud/battle_health_ui.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "network/protocol/battle_api.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::battle {

TARVIL_REFLECT(BattleHealthUI, Component) { TARVIL_FIELDS(onHpChange, onMaxChange); }

void BattleHealthUI::OnEnable() {
  namespace events = ClientEvents::battle;
  subscriptions += Network().AddEventListener(events::status, Handler<&BattleHealthUI::ShowHealth>(this));
  subscriptions += Network().AddEventListener(events::updatePlayerStatus, Handler<&BattleHealthUI::ShowHealth>(this));
  ShowHealth();
}

void BattleHealthUI::ShowHealth() {
  const Ref<ConnectedPlayer> me = CurrentGameStatus::Get()->GetMyPlayer();
  const int32_t maximum = me ? me->stats->Get(TypedClientStats::maxHp) : 0;
  // Covers both a player that is not there and a maximum of 0; below this line `me` is not null.
  if (maximum == 0) return;
  // The maximum goes first, so a listener that scales by it has the new range.
  onMaxChange.Invoke(static_cast<float>(maximum));
  onHpChange.Invoke(static_cast<float>(me->stats->Get(TypedClientStats::currentHp)));
}

}  // namespace tarvil::battle
