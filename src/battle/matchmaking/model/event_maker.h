#pragma once

#include "network/records/battle/game.h"

namespace tarvil::battle {

/// Builds the records of battle events, for tools that emulate a game server.
struct EventMaker {
  /// The event has no place for a nickname or a level.
  static Ref<GamePlayerConnectedData> MakePlayerConnected(String id, const String& /*nickname*/, int32_t /*level*/) {
    return GamePlayerConnectedData{.id = std::move(id)};
  }

  static Ref<GamePlayerShotData> MakePlayerShot(String attackPlayerId, String damagePlayerId, bool isHit,
                                                std::optional<int32_t> damageHp,
                                                std::optional<int32_t> currentAffterDamageHP) {
    return GamePlayerShotData{.attackPlayerId = std::move(attackPlayerId),
                              .currentAffterDamageHP = currentAffterDamageHP,
                              .damageHp = damageHp,
                              .damagePlayerId = std::move(damagePlayerId),
                              .isHit = isHit};
  }

  static Ref<GameUpdatePlayerStatusData> MakeUpdatePlayerStatus(String id, List<Stat> stats) {
    return GameUpdatePlayerStatusData{.id = std::move(id), .updateStatsPlayer = std::move(stats)};
  }

  static Ref<GameStatusData> MakeGameStatus(List<Ref<PlayerInfoData>> players, String location, BattleType battleType) {
    return GameStatusData{.battleType = battleType, .location = std::move(location), .players = std::move(players)};
  }
};

}  // namespace tarvil::battle
