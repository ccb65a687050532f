#pragma once

#include "battle/others/another_player_char.h"
#include "battle/others/spawn_points.h"
#include "core/game_state/game_info.h"

namespace tarvil::battle {

class Player;

enum class PlayerSide { Me, Enemy, Friend };

/// Keeps the figures of the other participants in step with the battle's status and events.
class AnotherPlayerManager : public Component {
 public:
  using Figure = Handle<AnotherPlayerChar>;

  /// Unset for a participant who has no living figure.
  Figure GetPlayerById(const String& id) const { return anotherPlayers.Get(id); }
  /// A snapshot.
  List<Figure> GetAllPlayers() const;
  /// The figures by player id, for a walk that changes nothing.
  const OrderedMap<String, Figure>& Registry() const { return anotherPlayers; }

  static bool IsMe(const String& id) { return id == OwnUuid(); }
  bool InSameTeamWithMe(const String& id) const;
  PlayerSide GetPlayerSide(const String& id) const;

  /// Unset when that participant has a figure already.
  Figure CreateAnotherPlayer(const String& playerId, const Handle<PlayerSpawnPoint>& spawnPoint,
                             const String& spawnPointId, const Handle<SceneObject>& viewTarget, bool enemy);
  /// The figure vanishes at once.
  void RemovePlayer(const String& id);

  // For filling a location without a server.
  void DebugSpawnEnemy();
  void DebugKillEnemy();
  void DebugSpawnFriend();
  void DebugSpawnAllEnemies();
  void DebugSpawnAllFriends();
  void DebugSpawnAll();

  Handle<AnotherPlayerChar> anotherPlayerTemplate;
  Handle<SceneObject> viewTargetForEnemy;
  Handle<SceneObject> viewTargetForFriend;
  Event<Figure> OnAnotherPlayerAdd;
  /// A figure that died is still to be seen for a moment afterwards.
  Event<Figure> OnAnotherPlayerRemove;

 private:
  struct FriendSpawnSlot {
    Handle<FriendSpawnPoint> spawnPoint;
    /// Empty while it is free.
    String playerId;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  void UpdateGameStatus();
  void OnUpdatePlayerStats(const Ref<GameUpdatePlayerStatusData>& update);
  void OnPlayerConnected(const Ref<GamePlayerConnectedData>& data) {
    TrySpawnPlayerAtPoint(data->spawnPoint, data->id);
  }
  void OnResurrection(const Ref<GameResurrectionData>& data) {
    TrySpawnPlayerAtPoint(data->spawnPoint, data->playerId);
  }
  void OnPlayerDisconnected(const Ref<GamePlayerDisconnectData>& data) { RemovePlayer(data->id); }
  void OnReload(const Ref<PlayerReloadEventData>& data);
  void OnEndGame() { subscriptions.Clear(); }

  void TrySpawnPlayerAtPoint(const String& spawnId, const String& playerId);
  Figure SpawnFriend(FriendSpawnSlot& slot, const String& playerId, const String& spawnId);
  FriendSpawnSlot* FindFreeFriendSlot();
  void Kill(Figure figure);
  void UnregisterAnotherPlayer(Figure figure);

  void OnPlayerShot(const Ref<GamePlayerShotData>& shot);
  void DrawShotAtMe(const Figure& attacker);
  void DrawShotBetween(const Figure& attacker, const Figure& victim);
  void TryShotFromOutToPlayer(const Figure& victim);

  OrderedMap<String, Figure> anotherPlayers;
  OrderedMap<String, Handle<EnemySpawnPoint>> spawnPoints;
  std::vector<FriendSpawnSlot> friendSpawnSlots;
  Handle<OutOfPlayerShootPoints> outOfPlayerShootPoints;
  Handle<Player> player;
  int32_t teamId = ConnectedPlayer::kNoTeam;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
