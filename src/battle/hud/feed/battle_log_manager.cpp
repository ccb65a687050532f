/*
 * Turns kill and bonus-shot events into feed messages. Each handler takes an item from the pool,
 * fills it with names, icons or amounts, and hands it to the feed, which places it and later
 * returns it to the pool. Player names are looked up when the event arrives, so a message keeps
 * the name it was given.
 */
#include "battle/hud/feed/battle_log_manager.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "core/pools/pool_system.h"
#include "network/protocol/battle_api.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::battle {

TARVIL_RECORD(BonusShotData, Record, playerName, bonusId, addition)
TARVIL_REFLECT(BattleLogItemUIKill, BattleLogItemUI) {
  TARVIL_FIELDS(onKillerChanged, onTargetChanged, onKillTypeChanged);
}
TARVIL_REFLECT(BattleLogItemUIBonusShot, BattleLogItemUI) { TARVIL_FIELDS(Source); }
TARVIL_REFLECT(BattleLogManager, Component) {
  TARVIL_FIELDS(eventLogManager, killTemplate, bonusShotTemplate, kill_bodyshot, kill_headshot, kill_undefined);
}

namespace {

// Picks the payload field that matches the bonus's kind. No payload, or a kind not named here,
// gives no amount, which differs from an amount of 0.
std::optional<int32_t> AmountOf(const PlayerShotBonusEventData& shot) {
  if (!shot.payload) return std::nullopt;
  if (shot.bonus == "visor") return shot.payload->visor;
  if (shot.bonus == "crystals") return shot.payload->crystals;
  if (shot.bonus == "gold") return shot.payload->gold;
  return std::nullopt;
}

}  // namespace

String BattleLogManager::GetPlayerName(const String& id) {
  const Ref<ConnectedPlayer> player = CurrentGameStatus::Get()->GetPlayerById(id);
  // The id serves twice: as the default for a missing nickname and as the result for an unknown
  // player.
  return player ? player->stats->Get(TypedClientStats::nickname, id) : id;
}

String BattleLogManager::GetBonusAdditionInfo(const PlayerShotBonusEventData& shot) {
  const std::optional<int32_t> amount = AmountOf(shot);
  // An amount of 25 gives "+25" and 0 gives "+0"; only a missing amount gives the empty string.
  return amount ? String(fmt::format("+{}", *amount)) : String();
}

Ref<Sprite> BattleLogManager::GetKillTypeSprite(const String& type) const {
  if (type == "bodyshot") return kill_bodyshot;
  if (type == "headshot") return kill_headshot;
  // Any other type falls back to this sprite.
  return kill_undefined;
}

void BattleLogManager::OnEnable() {
  subscriptions += Network().AddEventListener(ClientEvents::battle::kill, Handler<&BattleLogManager::OnKill>(this));
  subscriptions +=
      Network().AddEventListener(ClientEvents::battle::bonusShot, Handler<&BattleLogManager::OnBonusShot>(this));
}

void BattleLogManager::OnKill(const Ref<EventGameKillData>& kill) {
  const auto item = PoolSystem::Instantiate(killTemplate);
  item->SetKiller(GetPlayerName(kill->killerId));
  item->SetTarget(GetPlayerName(kill->targetId));
  item->SetKillTypeIcon(GetKillTypeSprite(kill->type));
  eventLogManager->AddItem(item);
}

void BattleLogManager::OnBonusShot(const Ref<PlayerShotBonusEventData>& shot) {
  // An absent `isHit` counts as a miss, and this check comes before the pool is touched.
  if (!shot->isHit.value_or(false)) return;
  const auto item = PoolSystem::Instantiate(bonusShotTemplate);
  item->Source.SetValue(BonusShotData{
      .playerName = GetPlayerName(shot->playerID), .bonusId = shot->bonus, .addition = GetBonusAdditionInfo(*shot)});
  eventLogManager->AddItem(item);
}

}  // namespace tarvil::battle
