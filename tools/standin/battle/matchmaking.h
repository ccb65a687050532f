#pragma once

#include "standin/battle/battle.h"
#include "standin/lobby/commands.h"

namespace tarvil::standin {

void AddMatchmakingCommands(Commands& commands);
/// The player's rows of the two battle tables.
void PushBattles(Realm& realm, const Player& player);

/// A new empty battle, which the realm keeps until it ends.
std::shared_ptr<Battle> OpenBattle(Realm& realm, BattleType type, const Location& location);

// The game socket. A ticket names one fighter of one battle.
void ConnectToBattle(Realm& realm, const std::string& ticket, const std::shared_ptr<Peer>& peer);
void DisconnectFromBattle(Realm& realm, const std::string& ticket, const Peer& peer);
void RunBattleCommand(Realm& realm, const std::string& ticket, const std::string& command, const Json& data);

}  // namespace tarvil::standin
