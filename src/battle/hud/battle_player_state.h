#pragma once

#include <cstdint>

namespace tarvil::battle {

/// A player's battle options.
struct BattlePlayerState {
  bool quickResp = false;
  int32_t respawnCost = 0;
  bool autoheadshot = false;
  bool autoshoot = false;
  bool oneshot = false;
  bool antibot = false;
};

}  // namespace tarvil::battle
