/*
 * Puts a player and a small field with known spawn points under the combat tests. Begin announces
 * the battle, sends the first status and only then loads the scene, so the scene starts with its
 * players already known. The JSON helpers build what the server would send, and Game and
 * SendPlayers push it to the game connection, also later in a test.
 */
#pragma once

#include <gmock/gmock.h>

#include "battle/battle_scene_test.h"
#include "battle/others/another_player_manager.h"
#include "support/find_components.h"
#include "support/log_capture.h"

namespace tarvil::battle {

/// The battle template with enemy points "a" (nearly ahead), "b" (to the left) and "c" (behind), one friend's point,
/// and two places for pickups.
class CombatSceneTest : public BattleSceneTest {
 protected:
  using Figure = Handle<AnotherPlayerChar>;

  // Turns {"isReady": true} into [{"stat": "isReady", "value": true}], the form in which the
  // server lists stats.
  static Json Stats(const Json& values) {
    Json::Array list;
    for (const auto& [name, value] : values.Members()) list.push_back(Json{{"stat", name}, {"value", value}});
    return list;
  }

  /// `more` replaces members of a ready and healthy participant's entry.
  static Json Fighter(const char* id, const char* point, int team = 1, const char* more = "{}") {
    // Me is in team 0, so the default team of 1 makes an enemy. A friend's point name is not where
    // he ends up, since friends take the free friend slots.
    Json entry{{"id", id},
               {"spawnPoint", point},
               {"team", team},
               {"state", Json{{"ammo", 9}, {"rateOfFire", 1000}}},
               {"stats", Stats({{"nickname", id}})},
               {"statsGame", Stats({{"isReady", true}, {"currentHp", 100}, {"maxHP", 100}})}};
    const Json changes = Json::Parse(more);
    // A member is replaced whole, not merged: passing {"statsGame": []} also drops currentHp and
    // maxHP.
    for (const auto& [name, value] : changes.Members()) entry[name] = value;
    return entry;
  }
  static Json Me(const char* more = "{}") { return Fighter("me", "a", 0, more); }

  void SendPlayers(Json::Array players, const char* type = "team") {
    Push("event.game.status", Json{{"battleType", type}, {"players", std::move(players)}}, kGame);
  }
  void Game(const char* event, const char* json) { Push(fmt::format("event.game.{}", event), json, kGame); }

  void Begin(Json::Array players, const char* type = "team") {
    Services::Get<BattleService>()->ManageBattle(BattleInfo{.battleUuid = "battle", .battleState = "active"});
    SendPlayers(std::move(players), type);
    LoadSceneSource(R"(
- name: Field
  components: [{WorldObj: {spawnGG: "@", center: "@Middle", rangeX: [-60, 60], rangeY: [-20, 30], sectorsCount: 4}}]
  children:
    - {name: Middle, position: [50, 0, 0]}
    - {name: A, position: [30, -1, -3], components: [EnemySpawnPoint: {idPoint: a, setState: ManStay}]}
    - {name: B, position: [30, -1, 10], components: [EnemySpawnPoint: {idPoint: b, setState: ManSit}]}
    - {name: C, position: [-30, -1, -1], components: [EnemySpawnPoint: {idPoint: c, setState: ManStay}]}
    - {name: Beside, position: [10, -1, 0.8], components: [FriendSpawnPoint: {setState: ManLie}]}
    - {name: Away, position: [0, 20, 50], components: [OutOfPlayerShootPoints]}
    - name: Places
      components: [BonusManager: {bonusPack: battle/pickups/pack}]
      children: [{name: Low, position: [20, 5, 0]}, {name: High, position: [20, 8, 0]}]
- {name: Player, use: battle/battle}
)");
    // These handles exist only from here on, so a test can't use the sniper or the model before
    // Begin.
    sniper = ComponentOn<Player>("Player");
    model = sniper->PlayerModel;
    Settle();
  }

  // Gives an empty handle for a player who has no figure, which tests use to check that nobody was
  // placed.
  static Figure FigureOf(const char* id) { return The<AnotherPlayerManager>()->GetPlayerById(id); }

  // Captures from the fixture's construction, so messages logged while Begin loads the scene can
  // be checked too.
  LogCapture log;
};

}  // namespace tarvil::battle
