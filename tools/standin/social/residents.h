#pragma once

#include "standin/model/realm.h"

namespace tarvil::standin {

/// How long a resident takes to answer a person.
constexpr double kResidentAnswerSeconds = 2;

/// Fills an empty state with the world's residents, their clans and groups, and their chat.
void SettleResidents(Realm& realm);
/// Has the clans that recruit him invite a player who has just been created.
void WelcomeNewcomer(Realm& realm, Player& player);
/// A nameless opponent, who lives as long as one battle and is no part of the state.
Player MakeBot(Realm& realm, const std::string& nickname, int rank);

}  // namespace tarvil::standin
