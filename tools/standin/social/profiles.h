#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

void AddProfileCommands(Commands& commands);
/// The cards of those whose nickname holds `text`.
Json::Array SearchPlayers(Realm& realm, const std::string& text);

}  // namespace tarvil::standin
