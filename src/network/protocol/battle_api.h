/*
 * Describes the messages of a battle: the calls a client makes and the events it can listen to,
 * each a wire name bound to its record types. Every call names GameServer and is declared with
 * NoReply. The events name no server, so a listener to one of them launches whichever server sent
 * it. The descriptors are compile-time constants and hold no state.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/battle/game.h"
#include "network/records/common.h"

namespace tarvil::inline network {

namespace ClientApi::battle {
inline constexpr ApiMethod<NoParams, NoReply> leave{"game.leave", ServerType::GameServer};
inline constexpr ApiMethod<GamePlayerShootParams, NoReply> playerShot{"game.playerShot", ServerType::GameServer};
inline constexpr ApiMethod<GameUserBonusParams, NoReply> useBonus{"game.useBonus", ServerType::GameServer};
inline constexpr ApiMethod<GameShotBonusParams, NoReply> shootBonus{"game.shootBonus", ServerType::GameServer};
inline constexpr ApiMethod<NoParams, NoReply> resurrection{"game.resurrection", ServerType::GameServer};
inline constexpr ApiMethod<NoParams, NoReply> reload{"game.reload", ServerType::GameServer};
inline constexpr ApiMethod<NoParams, NoReply> ready{"game.ready", ServerType::GameServer};
inline constexpr ApiMethod<GameQuickMessageParams, NoReply> quickMessage{"game.quickMessage", ServerType::GameServer};
}  // namespace ClientApi::battle

namespace ClientEvents::battle {
// The record type given here decides what the parse thread reads the data into, so all listeners
// to one name must agree on it.
inline constexpr ApiEvent<GameStatusData> status{"event.game.status"};
inline constexpr ApiEvent<BattleStartedData> started{"event.game.started"};
inline constexpr ApiEvent<EventGameRpRewardData> rpReward{"event.game.rpReward"};
inline constexpr ApiEvent<GameUpdatePlayerStatusData> updatePlayerStatus{"event.game.updatePlayerStatus"};
inline constexpr ApiEvent<GameBonusUsedData> useBonus{"event.game.bonus.used"};
// EventGamePlayerShot has the same name and record, so listeners of both forms can share one
// event.
inline constexpr ApiEvent<GamePlayerShotData> playerShot{"event.game.playerShot"};
inline constexpr ApiEvent<GamePlayerDisconnectData> playerDisconnected{"event.game.playerDisconnected"};
inline constexpr ApiEvent<GamePlayerConnectedData> playerConnected{"event.game.playerConnected"};
inline constexpr ApiEvent<GameAchievementData> achievement{"event.game.achievement"};
inline constexpr ApiEvent<GameEndGameData> endGame{"event.game.endGame"};
inline constexpr ApiEvent<GameResurrectionData> resurrection{"event.game.resurrection"};
inline constexpr ApiEvent<PlayerShotBonusEventData> bonusShot{"event.game.bonus.shot"};
inline constexpr ApiEvent<GameBonusSpawnData> bonusSpawn{"event.game.bonus.spawn"};
inline constexpr ApiEvent<PlayerReloadEventData> reload{"event.game.reload"};
inline constexpr ApiEvent<BattleQuickMessageEventData> quickMessage{"event.game.quickMessage"};
// Paired with EventGameKill in the same way; a change of record here has to be made there too.
inline constexpr ApiEvent<EventGameKillData> kill{"event.game.kill"};
// For a Unit the data is not looked at: ReadData makes the record even from null, so the listener
// launches without any data.
inline constexpr ApiEvent<Unit> success_authorized{"success_authorized"};
// Unlike the Unit above, null data leaves this record absent; MakeEvent then returns false, as
// there is nothing to launch.
inline constexpr ApiEvent<ErrorData> connection_error{"connection_error"};
}  // namespace ClientEvents::battle

using EventGameKill = NamedEvent<"event.game.kill", EventGameKillData>;
using EventGamePlayerShot = NamedEvent<"event.game.playerShot", GamePlayerShotData>;

}  // namespace tarvil::inline network
