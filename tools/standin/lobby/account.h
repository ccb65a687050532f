#pragma once

#include "standin/lobby/commands.h"

namespace tarvil::standin {

void AddAccountCommands(Commands& commands);

/// Stat name to value: what others may see, and all that the player sees.
Json PublicStats(const Realm& realm, const Player& player);
Json AccountStats(const Realm& realm, const Player& player);
Json DefaultSettings();

void PushAccount(Realm& realm, const Player& player);
/// Pushes the stats that changed since the player was last told, those named in `always`, and the members of `extra`.
/// Pushes nothing when there is none of these.
void PushAccountChanges(Realm& realm, const Player& player, const std::vector<std::string>& always = {},
                        const Json& extra = {});

/// Refuses when the player cannot afford it.
void Pay(Player& player, int64_t gold, int64_t crystals);
/// Offers the reward of any rank that this reaches.
void SetRepPoints(Realm& realm, Player& player, int64_t repPoints);

/// These refuse what the player may not have.
void CheckNickname(Realm& realm, const Player& player, const std::string& nickname);
void CheckAvatar(const Realm& realm, const Player& player, const std::string& avatar);

}  // namespace tarvil::standin
