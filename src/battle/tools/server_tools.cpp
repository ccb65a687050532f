/*
 * Feeds the client made-up events of a game server, sends the commands that lead into a battle,
 * and watches who takes part. EventMaker builds the made-up data and Inject() passes it to the
 * hook under the game server's type. The emulation opens its connection in OnStart and announces
 * this device as a player once that is up; SendShot() adds shots. The monitor sends nothing: it
 * reads CurrentGameStatus and reports changes.
 */
#include "battle/tools/server_tools.h"

#include "battle/matchmaking/model/event_maker.h"
#include "battle/matchmaking/model/matchmaking_service.h"
#include "core/game_state/network_values.h"
#include "core/game_state/update_events_from_server.h"
#include "core/services/services.h"
#include "engine/base/core/log.h"
#include "engine/base/math/random.h"
#include "engine/platform/device.h"
#include "network/diagnostics/hook_commands_and_events.h"
#include "network/protocol/account_api.h"
#include "network/protocol/battle_api.h"
#include "network/protocol/matchmaking_api.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::battle {

TARVIL_REFLECT(EchoServerGameEmulation, Component) { TARVIL_FIELDS(location, battleType, onConnectedChange); }
TARVIL_REFLECT(EchoShot, Component) {
  TARVIL_FIELDS(attacker, victim, healthAfter);
  TARVIL_METHODS(Send);
}
TARVIL_REFLECT(GameServerConnectTest, Component) {
  TARVIL_FIELDS(nameServerScene, battleType);
  TARVIL_METHODS(CreateUser, GetUserInfo, GetBattleRequest, CancelBattleRequest, OnGameLeave);
}
TARVIL_REFLECT(MonitorConnectPlayer, Component) { TARVIL_FIELDS(onDump); }

namespace {

constexpr int kTestNicknames = 10000;

// The event gives both the name and the type of its data, so a payload that doesn't match its
// event won't compile.
template <class T>
void Inject(ApiEvent<T> event, const Ref<T>& data) {
  HookCommandsAndEvents::SendEvent(data, event.eventName, ServerType::GameServer);
}

}  // namespace

void EchoServerGameEmulation::OnCreate() {
  UpdateEventsFromServer& notices = UpdateEventsFromServer::Get();
  subscriptions += notices.OnConnectToServer.Subscribe(this, &EchoServerGameEmulation::OnConnect);
  subscriptions += notices.OnDisconnectToServer.Subscribe(this, &EchoServerGameEmulation::OnDisconnect);
  // The list is kept because OnDestroy has to take away the same listeners that are added here;
  // they are bound to this object and mustn't outlive it.
  events.Add(EventGamePlayerShot::Make({this, &EchoServerGameEmulation::OnEventGamePlayerShot}));
  Network().AddEventListeners(events);
}

void EchoServerGameEmulation::OnStart() {
  Network().ConnectToServer({"ws://api." + NetworkValues::defaultDomen + "/echo", ServerType::GameServer});
}

void EchoServerGameEmulation::OnDestroy() {
  subscriptions.Clear();
  Network().RemoveEventListeners(events);
}

void EchoServerGameEmulation::OnConnect(const ConnectingInfo& info) {
  // The notices cover connections of other types too; without this check one of those would
  // announce a player and report the game server as connected.
  if (info.TypeServer != ServerType::GameServer) return;
  Log::Info("Connect");
  // The player is announced before the signal, so whoever listens to onConnectedChange is called
  // after the event has been sent.
  Inject(ClientEvents::battle::playerConnected, EventMaker::MakePlayerConnected(Device::UniqueId(), "", 0));
  onConnectedChange.Invoke(true);
}

void EchoServerGameEmulation::OnDisconnect(const ConnectingInfo& info) {
  if (info.TypeServer == ServerType::GameServer) onConnectedChange.Invoke(false);
}

void EchoServerGameEmulation::SendShot(const String& attackerId, const String& victimId, bool isHit,
                                       std::optional<int32_t> damage, std::optional<int32_t> healthAfter) {
  Inject(ClientEvents::battle::playerShot,
         EventMaker::MakePlayerShot(attackerId, victimId, isHit, damage, healthAfter));
  // Only a known health can kill: with 35 or none the shot is all that is sent, with 0 or less the
  // death follows it. The damage isn't used to work out the health.
  if (!healthAfter || *healthAfter > 0) return;
  // The flag travels as the text "true", not as a boolean.
  const Stat died{.stat = TypedClientStats::isDied.name, .value = Value::Of(String("true"))};
  Inject(ClientEvents::battle::updatePlayerStatus, EventMaker::MakeUpdatePlayerStatus(victimId, {died}));
}

void EchoServerGameEmulation::OnEventGamePlayerConnected(const Ref<GamePlayerConnectedData>& connected) {
  // A player who connects again under the same id replaces the earlier entry. The stats are shared
  // with the event's data by reference.
  connectedPlayers[connected->id] = {.idPlayer = connected->id,
                                     .id = connected->id,
                                     .stats = connected->stats,
                                     .statsGame = connected->statsGame,
                                     .isBot = connected->isBot};
  Log::Info("OnPlayerConnected");
}

void GameServerConnectTest::CreateUser() {
  // The number is drawn without a look at names already taken, so two users can get the same one.
  const String nickname = fmt::format("Tester{}", Random::Range(0, kTestNicknames));
  Network().SendBackToReply(UserCreate::Make({.avatar = "male1", .gender = "male", .nickname = nickname}));
}

void GameServerConnectTest::GetUserInfo() { Network().SendBackToReply(UserInfoCommand::Make()); }

Task<> GameServerConnectTest::GetBattleRequest() {
  const auto matchmaking = Services::Get<MatchmakingService>();
  const Ref<BattleInfo> battle = co_await matchmaking->RequestBattle(nameServerScene, battleType);
  // Joining needs the battleUuid from the answer, so it can't start before the request has
  // finished.
  co_await matchmaking->JoinToBattle(battle->battleUuid);
}

void GameServerConnectTest::CancelBattleRequest() { Network().SendBackToReply(BattleCancel::Make()); }

void GameServerConnectTest::OnGameLeave() { Network().Send(ClientApi::battle::leave); }

void MonitorConnectPlayer::OnUpdate() {
  // The list is built afresh each frame and compared with the last one, field by field and in
  // order. When the last participant leaves, the lists differ once more and onDump gets an empty
  // text; while nobody has joined it isn't called.
  const std::vector<Player> former = std::exchange(players, {});
  for (const auto& [id, entry] : CurrentGameStatus::Get()->connectedPlayers) {
    const StatsCollection& stats = *entry->stats;
    players.push_back({.hp = stats.Get(TypedClientStats::currentHp),
                       .isReady = stats.Get(TypedClientStats::isReady),
                       .isBot = stats.Get(TypedClientStats::isBot),
                       .isDead = stats.Get(TypedClientStats::isDied),
                       .name = stats.Get(TypedClientStats::nickname),
                       .idPoint = entry->spawnPoint});
  }
  if (players != former) onDump.Invoke(Dump());
}

String MonitorConnectPlayer::Dump() const {
  String table = "";
  for (const Player& each : players) {
    // A ready bot gives a line such as "Tester7: 100 hp at point 3, bot, ready". Flags that are
    // off leave no trace.
    table += fmt::format("{}: {} hp at point {}{}{}{}\n", each.name, each.hp, each.idPoint, each.isBot ? ", bot" : "",
                         each.isReady ? ", ready" : "", each.isDead ? ", dead" : "");
  }
  return table;
}

}  // namespace tarvil::battle
