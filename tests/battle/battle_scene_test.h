#pragma once

#include "battle/matchmaking/model/battle_service.h"
#include "battle/player/player.h"
#include "core/game_state/game_info.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"

namespace tarvil::battle {

/// The game's own battle template on an empty field whose centre lies to the east, with a scripted game server.
class BattleSceneTest : public NetworkTest {
 protected:
  static constexpr ServerType kGame = ServerType::GameServer;

  BattleSceneTest() {
    GameInfo::Get().AccountInfo = AccountInfo{.yourUUID = "me"};
    Services::Create<BattleService>()->ManageBattle(
        BattleInfo{.battleType = BattleType::clan, .battleState = "active"});
    servers.answersByDefault = true;
    Connect(kGame);
  }

  /// `own` is the rest of the own player's entry, as JSON members. `objects` is more of the scene.
  void Enter(std::string_view own = kRifleman, const std::string& objects = "") {
    SendStatus(own);
    Load(objects);
  }

  void Load(const std::string& objects = "") {
    LoadSceneSource(R"(
- name: Field
  components: [{WorldObj: {spawnGG: "@", center: "@Middle", rangeY: [-20, 30]}}]
  children: [{name: Middle, position: [50, -5, 0]}]
- {name: Player, use: battle/battle}
)" + objects);
    sniper = ComponentOn<Player>("Player");
    model = sniper->PlayerModel;
    Step();
  }

  void SendStatus(std::string_view own = kRifleman) {
    const std::string status = fmt::format(R"({{{}, "players": [{{"id": "me", {}}}]}})", battleState, own);
    Push("event.game.status", status.c_str(), kGame);
  }

  void SetStat(const char* stat, const Json& value, const char* id = "me") {
    const Json change{{"stat", stat}, {"value", value}};
    Push("event.game.updatePlayerStatus", Json{{"id", id}, {"updateStatsPlayer", Json::Array{change}}}, kGame);
  }

  static bool Shows(std::string_view name) { return ObjectNamed(name)->IsActiveInHierarchy(); }

  /// Two cartridges, half a second apart.
  static constexpr std::string_view kRifleman =
      R"("state": {"ammo": 2, "rateOfFire": 700, "recoil": 100, "zoom": 6, "startZoom": 8})";

  /// The status's members besides the players: by default, a battle that waits for its players to begin.
  std::string battleState = R"("battleType": "clan", "preparedVia": 1, "expiredVia": 60, "finishedVia": 120)";
  Handle<Player> sniper;
  Handle<GamePlayerModel> model;
};

}  // namespace tarvil::battle
