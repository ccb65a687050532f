/*
 * Counts players' progress in achievements, pushes it to them and registers the reward command.
 */
#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

void AddAchievementCommands(Commands& commands);
void PushAchievements(Realm& realm, const Player& player);
void Achieve(Realm& realm, Player& player, const std::string& name, int amount = 1);

}  // namespace tarvil::standin
