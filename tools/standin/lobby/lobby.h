#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

Commands LobbyCommands();

/// Settles the residents on a first start, and sets the calendar and the tournaments going.
void OpenLobby(Realm& realm);
void EnterLobby(Realm& realm, Player& player, const std::shared_ptr<Peer>& peer, const Request& request);
void LeaveLobby(Realm& realm, Player& player, const Peer& peer);

/// Pushes all that a client must be told, unasked, on every connection.
void PushEverything(Realm& realm, Player& player);
/// Lets friends and group mates see a change of the player's card.
void PushCardToOthers(Realm& realm, const Player& player);

}  // namespace tarvil::standin
