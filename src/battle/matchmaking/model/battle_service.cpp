/*
 * Applies the game server's battle events to the shared current status. A full status message
 * rebuilds the list of participants and sets the battle's place, type and times, while smaller
 * messages add, remove or update one participant or bonus. The handlers fetch the status anew for
 * each event instead of keeping it, because `ManageBattle` replaces it.
 */
#include "battle/matchmaking/model/battle_service.h"

#include "engine/base/core/log.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"

namespace tarvil::battle {
namespace {

/// Replaces the participant of that id with a new one, at the end of the list.
template <class PlayerData>
ConnectedPlayer& AddPlayer(CurrentGameStatus& status, const PlayerData& data, int32_t team) {
  const Ref<ConnectedPlayer> player =
      ConnectedPlayer{.id = data.id, .spawnPoint = data.spawnPoint, .team = team, .playerState = data.state};
  // Either set of stats may be absent. If both are present, `statsGame` is applied last.
  if (data.stats) player->stats->UpdateStates(data.stats);
  if (data.statsGame) player->stats->UpdateStates(data.statsGame);
  // Without the removal, a player who connects again would keep the old place in the list.
  status.connectedPlayers.Remove(data.id);
  status.connectedPlayers[data.id] = player;
  // The list shares ownership of the player, so the reference outlives the local `player`.
  return *player;
}

}  // namespace

BattleService::BattleService() {
  namespace events = ClientEvents::battle;
  Network().AddEventListener(events::status, Handler<&BattleService::OnStatus>(this));
  Network().AddEventListener(events::started, Handler<&BattleService::OnStarted>(this));
  Network().AddEventListener(events::playerConnected, Handler<&BattleService::OnPlayerConnected>(this));
  Network().AddEventListener(events::playerDisconnected, Handler<&BattleService::OnPlayerDisconnected>(this));
  Network().AddEventListener(events::endGame, Handler<&BattleService::OnEndGame>(this));
  Network().AddEventListener(events::bonusShot, Handler<&BattleService::OnBonusShot>(this));
  Network().AddEventListener(events::bonusSpawn, Handler<&BattleService::OnBonusSpawn>(this));
  Network().AddEventListener(events::updatePlayerStatus, Handler<&BattleService::OnUpdatePlayerStatus>(this));
}

void BattleService::ManageBattle(Ref<BattleInfo> battleInfo) {
  // Only the battle row is passed in, so the rest starts from its defaults and nothing carries
  // over from the previous battle.
  CurrentGameStatus::Replace(CurrentGameStatus{.battleInfo = std::move(battleInfo)});
}

void BattleService::OnStatus(const Ref<GameStatusData>& data) {
  const auto status = GameState();
  // The message brings the whole list, so participants that it does not name are dropped.
  status->connectedPlayers.Clear();
  for (const Ref<PlayerInfoData>& info : data->players) {
    ConnectedPlayer& player = AddPlayer(*status, *info, info->team);
    // Equipment is set here because `AddPlayer` also serves the connect event and leaves it alone.
    player.currentArmor = info->currentArmor;
    player.currentRifle = info->currentRifle;
    player.armorSmart = info->armorSmart;
    player.rifleSmart = info->rifleSmart;
  }
  status->location = data->location;
  status->battleType = data->battleType;
  status->finishedVia = TimeData::OfVia(data->finishedVia);
  status->preparedVia = TimeData::OfVia(data->preparedVia);
  status->expiredVia = TimeData::OfVia(data->expiredVia);
  // `WindowRequestGame` reads this to choose between its window and the loader's scene.
  // `OnEndGame` turns it off.
  status->isPlayNow = true;
}

void BattleService::OnStarted(const Ref<BattleStartedData>& data) { GameState()->UpdateGameStatus(data); }

void BattleService::OnPlayerConnected(const Ref<GamePlayerConnectedData>& data) {
  // The team is optional in this message, and a player without one gets `kNoTeam`.
  AddPlayer(*GameState(), *data, data->team.value_or(ConnectedPlayer::kNoTeam));
}

void BattleService::OnPlayerDisconnected(const Ref<GamePlayerDisconnectData>& data) {
  GameState()->connectedPlayers.Remove(data->id);
}

void BattleService::OnEndGame() {
  GameState()->isPlayNow = false;
  GameState()->bonuses.Clear();
}

void BattleService::OnBonusShot(const Ref<PlayerShotBonusEventData>& data) {
  // An absent `isHit` counts as a miss, so the bonus stays.
  if (data->isHit.value_or(false)) GameState()->bonuses.Remove(data->bonusID);
}

void BattleService::OnBonusSpawn(const Ref<GameBonusSpawnData>& data) {
  const auto status = GameState();
  // The first spawn of an id stands. A repeat is logged and dropped until a hit or the end of the
  // game removes that bonus.
  if (status->bonuses.Contains(data->id)) return Log::Error("bonuses already contains key {0}", data->id);
  status->bonuses[data->id] = GameBonus{.id = data->id, .bonus = data->bonus};
}

void BattleService::OnUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& data) {
  // An update for a participant who is not in the list, such as one who has just disconnected, is
  // ignored.
  if (const auto player = GameState()->GetPlayerById(data->id)) player->stats->UpdateStates(data->updateStatsPlayer);
}

}  // namespace tarvil::battle
