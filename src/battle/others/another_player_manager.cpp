/*
 * Keeps the figures of the other participants in step with the battle. A status event compares all
 * participants with the registered figures, kills those that no longer fit and spawns the missing
 * ones; smaller events change or animate single figures. anotherPlayers registers figures by
 * player id, and friendSpawnSlots notes which friend holds which place. Spawning fills both and
 * UnregisterAnotherPlayer clears both, so a figure should leave through RemovePlayer or Kill.
 */
#include "battle/others/another_player_manager.h"

#include "battle/others/look_player_at.h"
#include "battle/player/player.h"
#include "core/pools/pool_system.h"
#include "engine/base/core/log.h"
#include "engine/base/math/random.h"
#include "engine/scene/world.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"
#include "network/stats/stats_utils.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::battle {

TARVIL_REFLECT(AnotherPlayerManager, Component) {
  TARVIL_FIELDS(anotherPlayerTemplate);
  TARVIL_METHODS(RemovePlayer, DebugSpawnEnemy, DebugKillEnemy, DebugSpawnFriend, DebugSpawnAllEnemies,
                 DebugSpawnAllFriends, DebugSpawnAll);
}

namespace {

constexpr float kStrayShotLength = 300;

// In the solo types the server's team numbers are ignored: teamId becomes kNoTeam and everybody
// else counts as an enemy.
bool HasTeams(BattleType type) { return type != BattleType::solo && type != BattleType::tournament_solo; }

}  // namespace

void AnotherPlayerManager::OnCreate() {
  const World& world = World::Current();
  if (const auto worldObj = world.FindComponent<WorldObj>()) {
    viewTargetForEnemy = worldObj->spawnGG;
    viewTargetForFriend = worldObj->center;
  }
  // If two points share an idPoint, the later one replaces the earlier.
  for (const auto& point : world.FindComponents<EnemySpawnPoint>()) spawnPoints[point->idPoint] = point;
  for (const auto& point : world.FindComponents<FriendSpawnPoint>()) friendSpawnSlots.push_back({point});
  outOfPlayerShootPoints = world.FindComponent<OutOfPlayerShootPoints>();
}

void AnotherPlayerManager::OnEnable() {
  using Self = AnotherPlayerManager;
  namespace events = ClientEvents::battle;
  subscriptions += Network().AddEventListener(events::updatePlayerStatus, Handler<&Self::OnUpdatePlayerStats>(this));
  subscriptions += Network().AddEventListener(events::playerShot, Handler<&Self::OnPlayerShot>(this));
  subscriptions += Network().AddEventListener(events::playerConnected, Handler<&Self::OnPlayerConnected>(this));
  subscriptions += Network().AddEventListener(events::playerDisconnected, Handler<&Self::OnPlayerDisconnected>(this));
  subscriptions += Network().AddEventListener(events::status, Handler<&Self::UpdateGameStatus>(this));
  subscriptions += Network().AddEventListener(events::resurrection, Handler<&Self::OnResurrection>(this));
  subscriptions += Network().AddEventListener(events::reload, Handler<&Self::OnReload>(this));
  subscriptions += Network().AddEventListener(events::endGame, Handler<&Self::OnEndGame>(this));
  // Catches up with a status that arrived before the handlers were in place.
  UpdateGameStatus();
}

List<AnotherPlayerManager::Figure> AnotherPlayerManager::GetAllPlayers() const {
  // A separate list lets UpdateGameStatus kill figures while walking it; Kill removes entries from
  // anotherPlayers, which would upset a walk over the map itself.
  auto figures = List<Figure>::Empty();
  for (const auto& [id, figure] : anotherPlayers) figures.Add(figure);
  return figures;
}

bool AnotherPlayerManager::InSameTeamWithMe(const String& id) const {
  // Without this test, an entry whose team is also -1 would pass for a friend.
  if (teamId == ConnectedPlayer::kNoTeam) return false;
  const Ref<ConnectedPlayer> entry = CurrentGameStatus::Get()->GetPlayerById(id);
  return entry && entry->team == teamId;
}

PlayerSide AnotherPlayerManager::GetPlayerSide(const String& id) const {
  // Asked first, because the own entry has the own team and would otherwise come out as Friend.
  if (IsMe(id)) return PlayerSide::Me;
  return InSameTeamWithMe(id) ? PlayerSide::Friend : PlayerSide::Enemy;
}

void AnotherPlayerManager::UpdateGameStatus() {
  const Ref<CurrentGameStatus> status = CurrentGameStatus::Get();
  const Ref<ConnectedPlayer> me = status->GetMyPlayer();
  // Sides cannot be told without the own entry, so the figures stay as they are until a status
  // brings it.
  if (!me) return;
  teamId = HasTeams(status->battleType) ? me->team : ConnectedPlayer::kNoTeam;

  // Every figure starts out as stale and is struck off once its entry proves it still right. What
  // remains has left, died or moved.
  List<Figure> stale = GetAllPlayers();
  List<Ref<ConnectedPlayer>> toSpawn;
  for (const auto& [id, entry] : status->connectedPlayers) {
    const Figure figure = GetPlayerById(id);
    if (figure && entry != me) figure->isReady.Set(entry->stats->Get(TypedClientStats::isReady));
    const bool alive = !entry->stats->Get(TypedClientStats::isDied);
    // A living player who moved fails this test. With the figure at point A and the entry at B,
    // the figure stays stale and the entry joins toSpawn, so it dies at the old place and a new
    // one appears. A dead player's figure just stays stale.
    if (entry == me || (figure && alive && figure->spawnPoint == entry->spawnPoint)) {
      stale.Remove(figure);
    } else if (alive) {
      toSpawn.Add(entry);
    }
  }
  // Kills come before spawns: CreateAnotherPlayer refuses an id that is still registered, and a
  // moved friend's slot must be free again.
  for (const Figure& figure : stale) {
    Log::Info("bad player: {}", figure->playerId);
    Kill(figure);
  }
  for (const Ref<ConnectedPlayer>& entry : toSpawn) {
    Log::Info("new player: {}", entry->id);
    TrySpawnPlayerAtPoint(entry->spawnPoint, entry->id);
  }
}

void AnotherPlayerManager::OnUpdatePlayerStats(const Ref<GameUpdatePlayerStatusData>& update) {
  const Figure figure = GetPlayerById(update->id);
  if (!figure) return;
  if (const auto ready = StatsUtils::Find(update->updateStatsPlayer, TypedClientStats::isReady)) {
    figure->isReady.Set(*ready);
  }
  // Find returns an optional, so a missing stat and a false one both do nothing here.
  if (StatsUtils::Find(update->updateStatsPlayer, TypedClientStats::isDied) == true) Kill(figure);
}

void AnotherPlayerManager::OnReload(const Ref<PlayerReloadEventData>& data) {
  if (const Figure figure = GetPlayerById(data->playerID)) figure->Reload();
}

void AnotherPlayerManager::TrySpawnPlayerAtPoint(const String& spawnId, const String& playerId) {
  const PlayerSide side = GetPlayerSide(playerId);
  if (side == PlayerSide::Me) return;
  // A friend stands elsewhere, but the server's point must be a known one all the same.
  const Handle<EnemySpawnPoint> point = spawnPoints.Get(spawnId);
  if (!point) return Log::Error("Spawn point with id '{}' not found", spawnId);

  Figure figure;
  if (side == PlayerSide::Enemy) {
    figure = CreateAnotherPlayer(playerId, point, spawnId, viewTargetForEnemy, true);
  } else if (FriendSpawnSlot* slot = FindFreeFriendSlot()) {
    figure = SpawnFriend(*slot, playerId, spawnId);
  }
  // Null when no friend slot was free or the id already has a figure; the player is then left as
  // he was.
  if (!figure) return;
  figure->playerInfo = CurrentGameStatus::Get()->GetPlayerById(playerId);
  if (figure->playerInfo) figure->isReady.Set(figure->playerInfo->stats->Get(TypedClientStats::isReady));
}

// Gives the first slot without a playerId, or null when all are taken. The pointer leads into
// friendSpawnSlots, so that list must not grow while it is in use.
AnotherPlayerManager::FriendSpawnSlot* AnotherPlayerManager::FindFreeFriendSlot() {
  const auto slot = std::ranges::find_if(friendSpawnSlots, [](const auto& each) { return each.playerId.empty(); });
  return slot == friendSpawnSlots.end() ? nullptr : &*slot;
}

AnotherPlayerManager::Figure AnotherPlayerManager::SpawnFriend(FriendSpawnSlot& slot, const String& playerId,
                                                               const String& spawnId) {
  // The friend stands at the slot but keeps the server's spawnId. UpdateGameStatus compares that
  // id with the entry's spawnPoint, and a different one would kill and respawn him at the next
  // status.
  const Figure figure = CreateAnotherPlayer(playerId, slot.spawnPoint, spawnId, viewTargetForFriend, false);
  // A friend who is announced again already stands in a slot of his own; this one stays free for the next.
  if (figure) slot.playerId = playerId;
  return figure;
}

AnotherPlayerManager::Figure AnotherPlayerManager::CreateAnotherPlayer(const String& playerId,
                                                                       const Handle<PlayerSpawnPoint>& spawnPoint,
                                                                       const String& spawnPointId,
                                                                       const Handle<SceneObject>& viewTarget,
                                                                       bool enemy) {
  // Replacing the entry would leave the earlier figure in the scene with nothing in the register
  // to remove it by.
  if (anotherPlayers.Contains(playerId)) {
    Log::Error("playerId {} already registered", playerId);
    return nullptr;
  }
  const Handle<SceneObject> place = spawnPoint->sceneObject;
  const Figure figure =
      PoolSystem::Instantiate(anotherPlayerTemplate, place->GetPosition(), place->GetRotation(), place);
  // It may have gone to the pool in the middle of dying.
  figure->isDead.Set(false);
  figure->SwitchSkin(spawnPoint->setState);

  // The template must have a LookPlayerAt on itself or below it, as the result is used at once.
  const auto look = figure->sceneObject->GetComponentInChildren<LookPlayerAt>();
  look->isInit = true;
  look->rangeX = spawnPoint->rangeX;
  look->rangeY = spawnPoint->rangeY;
  look->target = viewTarget;

  const Ref<ConnectedPlayer> entry = CurrentGameStatus::Get()->GetPlayerById(playerId);
  figure->playerId = playerId;
  figure->spawnPoint = spawnPointId;
  // Without an entry, as can happen with the debug spawns, the figure counts as a bot of team 0.
  figure->isBot.Set(!entry || entry->stats->Get(TypedClientStats::isBot));
  figure->teamId = entry ? entry->team : 0;
  figure->isEnemy = enemy;

  anotherPlayers[playerId] = figure;
  // Listeners can already find the figure by id and read its side. playerInfo is not yet renewed,
  // for TrySpawnPlayerAtPoint sets it after this returns.
  OnAnotherPlayerAdd.Invoke(figure);
  return figure;
}

// Takes the figure away at once, without the death that Kill plays.
void AnotherPlayerManager::RemovePlayer(const String& id) {
  const Figure figure = GetPlayerById(id);
  if (!figure) return;
  UnregisterAnotherPlayer(figure);
  PoolSystem::Return(figure->sceneObject);
}

// The figure goes back to the pool by itself after its death, but its id and slot are free at
// once, while the body still lies there. The handle is passed by value because DebugKillEnemy
// hands in the map's own entry, which Remove destroys before the last event uses the figure.
void AnotherPlayerManager::Kill(Figure figure) {
  figure->isDead.Set(true);
  UnregisterAnotherPlayer(figure);
}

void AnotherPlayerManager::UnregisterAnotherPlayer(Figure figure) {
  for (FriendSpawnSlot& slot : friendSpawnSlots) {
    if (slot.playerId == figure->playerId) slot.playerId = "";
  }
  anotherPlayers.Remove(figure->playerId);
  // The figure keeps its playerId, so a listener can still tell who is gone.
  OnAnotherPlayerRemove.Invoke(figure);
}

// A shot at the own player is drawn towards him, and one between two others depends on their
// sides. The own shot at another is not drawn here; its victim just reacts.
void AnotherPlayerManager::OnPlayerShot(const Ref<GamePlayerShotData>& shot) {
  const Figure attacker = GetPlayerById(shot->attackPlayerId);
  if (IsMe(shot->damagePlayerId)) return DrawShotAtMe(attacker);
  const Figure victim = GetPlayerById(shot->damagePlayerId);
  if (!IsMe(shot->attackPlayerId)) DrawShotBetween(attacker, victim);
  if (victim) victim->Hit();
}

void AnotherPlayerManager::DrawShotAtMe(const Figure& attacker) {
  if (!attacker) return;
  // The player is looked up at the first shot that needs him and then kept; until one is found,
  // the search repeats.
  if (!player) player = World::Current().FindComponent<Player>();
  if (player && player->hitTarget) attacker->Shot(player->hitTarget->GetPosition());
}

// Either figure may be missing. An attacker alone fires straight ahead, and a victim alone is shot
// at from an outside point.
void AnotherPlayerManager::DrawShotBetween(const Figure& attacker, const Figure& victim) {
  const bool armed = attacker && attacker->barrel;
  if (attacker && victim && GetPlayerSide(attacker->playerId) != GetPlayerSide(victim->playerId)) {
    if (armed) attacker->Shot(victim->sceneObject->GetPosition());
    return;
  }
  // Those of one side face the same way and not each other, so the shot is drawn in two halves.
  if (armed) attacker->Shot(attacker->barrel->GetPosition() + attacker->barrel->Forward() * kStrayShotLength);
  if (victim) TryShotFromOutToPlayer(victim);
}

void AnotherPlayerManager::TryShotFromOutToPlayer(const Figure& victim) {
  if (!outOfPlayerShootPoints || outOfPlayerShootPoints->points.empty()) return;
  const auto& points = outOfPlayerShootPoints->points;
  // The tracer starts at the outside point, but the victim's figure launches it and lends its
  // bullet template and barrel rotation, so a victim without a barrel gets none.
  victim->ShootBullet(points[Random::Range(0, points.Count())]->GetPosition(), victim->sceneObject->GetPosition());
}

void AnotherPlayerManager::DebugSpawnEnemy() {
  // The count serves as the index of the next point: with 2 figures the third point is used. At
  // the limit that index would lie past the end.
  if (anotherPlayers.Count() >= spawnPoints.Count()) return Log::Warning("Limit reached");
  const Handle<EnemySpawnPoint> point = std::next(spawnPoints.begin(), anotherPlayers.Count())->second;
  // The point's id doubles as the player id. Unless the status has a living player of that id, the
  // next UpdateGameStatus finds the figure stale and kills it.
  CreateAnotherPlayer(point->idPoint, point, "", viewTargetForEnemy, true);
}

void AnotherPlayerManager::DebugKillEnemy() {
  if (!anotherPlayers.empty()) Kill(anotherPlayers.begin()->second);
}

void AnotherPlayerManager::DebugSpawnFriend() {
  FriendSpawnSlot* slot = FindFreeFriendSlot();
  if (!slot) return Log::Warning("Limit reached");
  // The object's name becomes the player id, so slots need different names or the second friend is
  // refused.
  SpawnFriend(*slot, slot->spawnPoint->sceneObject->name, "");
}

void AnotherPlayerManager::DebugSpawnAllEnemies() {
  // The number is taken once, before spawning raises the count: 6 points and 2 figures make 4
  // calls.
  for (int missing = spawnPoints.Count() - anotherPlayers.Count(); missing > 0; --missing) DebugSpawnEnemy();
}

void AnotherPlayerManager::DebugSpawnAllFriends() {
  // Going slot by slot ends the loop even when a spawn is refused and its slot stays empty.
  for (FriendSpawnSlot& slot : friendSpawnSlots) {
    if (slot.playerId.empty()) SpawnFriend(slot, slot.spawnPoint->sceneObject->name, "");
  }
}

void AnotherPlayerManager::DebugSpawnAll() {
  // Enemies go first because their limit counts friends too. With 5 points and 3 friends already
  // standing, just 2 enemies would be tried.
  DebugSpawnAllEnemies();
  DebugSpawnAllFriends();
}

}  // namespace tarvil::battle
