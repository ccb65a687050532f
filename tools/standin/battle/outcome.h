#pragma once

#include "standin/model/realm.h"

namespace tarvil::standin {

/// How one battle went for one player.
struct Outcome {
  int kills = 0;
  int deaths = 0;
  int headshots = 0;
  int shots = 0;
  int hits = 0;
  int pickups = 0;
  int rp = 0;
  bool win = false;

  int repPoints = 0;
  int gold = 0;
  int crystals = 0;
};

/// Pays the player, and counts the battle wherever it counts: career, tasks, achievements, clan and group.
void Settle(Realm& realm, Player& player, const Location& location, PastBattle record, const Outcome& outcome);

}  // namespace tarvil::standin
