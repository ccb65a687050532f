#pragma once

#include "battle/matchmaking/model/current_game_status.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "network/connection/abstract_connection.h"
#include "network/events/server_event.h"

namespace tarvil::battle {

/// Makes up a game server's events. They need an open game connection to travel on, so it connects to "/echo".
class EchoServerGameEmulation : public Component {
 public:
  struct ConnectedPlayer {
    String idPlayer;
    String id;
    Ref<StatsCollection> stats;
    Ref<StatsCollection> statsGame;
    bool isBot = false;
  };

  /// A victim who is left without health dies too.
  static void SendShot(const String& attackerId, const String& victimId, bool isHit, std::optional<int32_t> damage = {},
                       std::optional<int32_t> healthAfter = {});
  void OnEventGamePlayerConnected(const Ref<GamePlayerConnectedData>& connected);
  void OnEventGameUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& /*update*/) {}
  void OnEventGamePlayerShot(const Ref<GamePlayerShotData>& /*shot*/) {}

  OrderedMap<String, ConnectedPlayer> connectedPlayers;
  String location = "warehouse";
  BattleType battleType = BattleType::solo;
  SignalBool onConnectedChange;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void OnConnect(const ConnectingInfo& info);
  void OnDisconnect(const ConnectingInfo& info);

  List<Ref<ServerEvent>> events;
  Subscriptions subscriptions;
};

/// One made-up shot, for a button.
class EchoShot : public Component {
 public:
  void Send() const { EchoServerGameEmulation::SendShot(attacker, victim, true, std::nullopt, healthAfter); }

  String attacker;
  String victim;
  std::optional<int32_t> healthAfter;
};

/// The commands on the way into a battle, one for each button of a panel.
class GameServerConnectTest : public Component {
 public:
  void CreateUser();
  void GetUserInfo();
  /// Joins the battle that the lobby offers.
  Task<> GetBattleRequest();
  void CancelBattleRequest();
  void OnGameLeave();

  String nameServerScene = "solo";
  BattleType battleType{};
};

/// Follows the battle's participants, and writes them out as a table.
class MonitorConnectPlayer : public Component {
 public:
  struct Player {
    bool operator==(const Player&) const = default;

    int32_t hp = 0;
    bool isReady = false;
    bool isBot = false;
    bool isDead = false;
    String name;
    String idPoint;
  };

  std::vector<Player> players;
  /// A line for each, whenever any changes.
  SignalString onDump;

 private:
  void OnUpdate() override;
  String Dump() const;
};

}  // namespace tarvil::battle
