#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

void AddRewardCommands(Commands& commands);
void PushRewards(Realm& realm, const Player& player);

/// Hands the reward over at once. The caller pushes the account's changes.
void Grant(Realm& realm, Player& player, const Reward& reward);
/// Leaves the reward for the player to accept, and gives its wire entry.
Json OfferReward(Realm& realm, Player& player, PendingReward reward);
inline Reward Crystals(int amount) { return {.type = "crystals", .amount = amount}; }

}  // namespace tarvil::standin
