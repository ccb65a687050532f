/*
 * Makes the battle messages visible to reflection: what the client sends, such as shots and quick
 * messages, and what it hears back, such as damage, resurrection and the final reward. The lists
 * hold names alone; types and defaults come from the structs in the header.
 */
#include "network/records/battle/game.h"

namespace tarvil::inline network {

// A listed name has to be spelled as the member is, odd spellings included, because members are
// looked up by that name. `RpBonusType` is listed again too, so a value added to the enum has to
// be added here as well.
TARVIL_RECORD(GamePlayerShootParams, Record, damagePlayerId, isHeadshot, isHit)
TARVIL_RECORD(GameUserBonusParams, Record, bonus)
TARVIL_RECORD(GameShotBonusParams, Record, bonusId, isHit)
TARVIL_RECORD(GameQuickMessageParams, Record, id)
TARVIL_RECORD(GameStatusData, Record, battleType, yourUUID, finishedVia, preparedVia, expiredVia, location, players)
TARVIL_RECORD(BattleStartedData, Record, finishedVia)
TARVIL_ENUM(RpBonusType, kill, headshot, oneshot, quickkill, series, assist)
TARVIL_RECORD(RpBonusValue, Record, type, rp)
TARVIL_RECORD(EventGameRpRewardData, Record, list)
TARVIL_RECORD(GameUpdatePlayerStatusData, Record, id, updateStatsPlayer)
TARVIL_RECORD(GameBonusUsedData, Record, id, usedBonus)
TARVIL_RECORD(GamePlayerShotData, Record, attackPlayerId, currentAffterDamageHP, damageHp, damagePlayerId, isHit)
TARVIL_RECORD(GamePlayerDisconnectData, Record, id)
TARVIL_RECORD(GamePlayerConnectedData, Record, id, isBot, stats, state, statsGame, team, spawnZone, spawnPoint)
TARVIL_RECORD(GameAchievementData, Record, achievement, id)
TARVIL_RECORD(GameFinishDataReward, Record, crystals, gold, repPoints)
TARVIL_RECORD(GameEndGameData, Record, players, reward, win)
TARVIL_RECORD(GameResurrectionData, Record, currentHP, playerId, spawnPoint, spawnZone)
TARVIL_RECORD(BattleBonusPayload, Record, visor, crystals, gold)
TARVIL_RECORD(PlayerShotBonusEventData, Record, playerID, bonus, bonusID, isHit, payload)
TARVIL_RECORD(GameBonusSpawnData, Record, bonus, id)
TARVIL_RECORD(PlayerReloadEventData, Record, playerID)
TARVIL_RECORD(BattleQuickMessageEventData, Record, senderID, messageID, message)
TARVIL_RECORD(EventGameKillData, Record, killerId, targetId, type)

}  // namespace tarvil::inline network
