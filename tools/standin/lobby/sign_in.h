#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

/// The commands of the authorization socket.
Json SignIn(Realm& realm, const Request& request, const std::string& command, const Json& data);
Player* FindByToken(Realm& realm, const std::string& token);
void AddSignInCommands(Commands& commands);

}  // namespace tarvil::standin
