#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

void AddFriendCommands(Commands& commands);
void PushFriends(Realm& realm, const Player& player);
void PushFriendList(Realm& realm, const Player& player);

void MakeFriends(Player& one, Player& other);
/// Does nothing between friends, or when either has asked already.
void RequestFriendship(Realm& realm, Player& author, Player& target);

}  // namespace tarvil::standin
