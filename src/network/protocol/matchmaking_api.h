/*
 * Declares the commands that request, cancel and join a battle, with two battle events.
 * "battle.cancel" exists both as the descriptor battle_cancel and as the class BattleCancel, with
 * the same parameter and reply types; a change to its name or types has to be made in both.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/battle/matchmaking.h"

namespace tarvil::inline network {

namespace ClientApi::matchmaking {
inline constexpr ApiMethod<BattleRequestParams, NoReply> request{"battle.request"};
inline constexpr ApiMethod<NoParams, NoReply> battle_cancel{"battle.cancel"};
inline constexpr ApiMethod<BattleJoinRequest, BattleJoinResponse> battle_join{"battle.join"};
}  // namespace ClientApi::matchmaking

namespace ClientEvents::matchmaking {
inline constexpr ApiEvent<BattleRecordCrudData> crud_battle_record{"crud_battle_record"};
inline constexpr ApiEvent<BattleCrudData> crud_battle{"crud_battle"};
}  // namespace ClientEvents::matchmaking

using BattleCancel = NamedCommand<"battle.cancel", NoParams, NoReply>;

}  // namespace tarvil::inline network
