#pragma once

#include "standin/battle/outcome.h"
#include "standin/lobby/commands.h"

namespace tarvil::standin {

void AddDailyCommands(Commands& commands);
void PushDaily(Realm& realm, const Player& player);

/// Starts the player's new day if the date has changed, and tells whether it has.
bool TurnDay(Realm& realm, Player& player);
void CountDailyBattle(Realm& realm, Player& player, const Location& location, const Outcome& outcome);
double NextMidnight(const Realm& realm);

}  // namespace tarvil::standin
