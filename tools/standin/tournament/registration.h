/*
 * Offers the tournament commands, the opening of tournaments and their display to players.
 */
#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

void AddTournamentCommands(Commands& commands);
void OpenTournaments(Realm& realm);
void PushTournaments(Realm& realm, const Player& player);

}  // namespace tarvil::standin
