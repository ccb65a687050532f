#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

void AddRatingCommands(Commands& commands);
void PushNextWeek(Realm& realm, const Player& player);
/// If the week has changed, rewards its best and starts the weekly scores afresh.
void TurnWeek(Realm& realm);
int64_t WeekOf(const Realm& realm);

}  // namespace tarvil::standin
