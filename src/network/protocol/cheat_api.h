/*
 * Binds the cheat calls to their parameters; none of them has a reply record. Four of the names,
 * crystals.set, exp.add, exp.set and money.set, are also declared as command types below, with the
 * same records, so a change to one form has to be repeated in the other.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/common.h"

namespace tarvil::inline network {

namespace ClientApi::cheat {
inline constexpr ApiMethod<LongValueParam, NoReply> crystalsAdd{"cheat.crystals.add"};
// The add and set calls for a currency share LongValueParam, so only the wire name tells them
// apart; swapping two would still compile.
inline constexpr ApiMethod<LongValueParam, NoReply> crystalsSet{"cheat.crystals.set"};
inline constexpr ApiMethod<LongValueParam, NoReply> expAdd{"cheat.exp.add"};
inline constexpr ApiMethod<LongValueParam, NoReply> expSet{"cheat.exp.set"};
inline constexpr ApiMethod<NoParams, NoReply> killSelf{"cheat.kill_self"};
inline constexpr ApiMethod<LongValueParam, NoReply> moneyAdd{"cheat.money.add"};
inline constexpr ApiMethod<LongValueParam, NoReply> moneySet{"cheat.money.set"};
inline constexpr ApiMethod<LongValueParam, NoReply> reppointsAdd{"cheat.reppoints.add"};
inline constexpr ApiMethod<LongValueParam, NoReply> reppointsSet{"cheat.reppoints.set"};
inline constexpr ApiMethod<SetCurrentDayData, NoReply> cheat_daily_set_current_day{"cheat.daily_set_current_day"};
}  // namespace ClientApi::cheat

using CheatCrystalsSet = NamedCommand<"cheat.crystals.set", LongValueParam, NoReply>;
using CheatExpAdd = NamedCommand<"cheat.exp.add", LongValueParam, NoReply>;
using CheatExpSet = NamedCommand<"cheat.exp.set", LongValueParam, NoReply>;
using CheatMoneySet = NamedCommand<"cheat.money.set", LongValueParam, NoReply>;

}  // namespace tarvil::inline network
