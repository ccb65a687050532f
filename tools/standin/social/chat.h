/*
 * Declares the registration of the chat commands and the posting of a system message to one
 * player.
 */
#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

void AddChatCommands(Commands& commands);
void SendSystemMessage(Realm& realm, const Player& player, const std::string& text);

}  // namespace tarvil::standin
