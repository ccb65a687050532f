/*
 * Defines the messages that a running battle exchanges, from its status to the end result.
 * `GameStatusData` gives the whole picture with full `PlayerInfoData` records, and smaller records
 * report single changes, naming the player by id so that the receiver can find the record to
 * change. Optional members tell a value that was not sent from one that is 0 or false.
 */
#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/battle/fighters.h"
#include "network/records/common.h"

namespace tarvil::inline network {

// Odd spellings here (`playerID` beside `playerId`, `currentAffterDamageHP`) are the game server's.

/// A miss has no `damagePlayerId`.
struct GamePlayerShootParams : Record {
  String damagePlayerId;
  std::optional<bool> isHeadshot;
  std::optional<bool> isHit;
};

struct GameUserBonusParams : Record {
  String bonus;
};

struct GameShotBonusParams : Record {
  int32_t bonusId = 0;
  bool isHit = false;
};

struct GameQuickMessageParams : Record {
  int32_t id = 0;
};

struct GameStatusData : Record {
  // The braces start it at the first enumerator, `none`, which has the value 0.
  BattleType battleType{};
  String yourUUID;
  int32_t finishedVia = 0;
  int32_t preparedVia = 0;
  int32_t expiredVia = 0;
  String location;
  List<Ref<PlayerInfoData>> players;
};

struct BattleStartedData : Record {
  int32_t finishedVia = 0;
};

enum class RpBonusType { kill, headshot, oneshot, quickkill, series, assist };

/// `type` is the name of an `RpBonusType`.
struct RpBonusValue : Record {
  // Text and not the enum, so a kind that `RpBonusType` lacks can still be held; converting it is
  // left to the reader.
  String type;
  int32_t rp = 0;
};

struct EventGameRpRewardData : Record {
  List<Ref<RpBonusValue>> list;
};

struct GameUpdatePlayerStatusData : Record {
  String id;
  // Holds `Stat` values directly and not through `Ref`, unlike the player lists.
  List<Stat> updateStatsPlayer;
};

struct GameBonusUsedData : Record {
  String id;
  String usedBonus;
};

struct GamePlayerShotData : Record {
  String attackPlayerId;
  // Absent differs from 0 here: 0 would be a fighter with no health left.
  std::optional<int32_t> currentAffterDamageHP;
  std::optional<int32_t> damageHp;
  String damagePlayerId;
  bool isHit = false;
};

struct GamePlayerDisconnectData : Record {
  String id;
};

struct GamePlayerConnectedData : Record {
  String id;
  bool isBot = false;
  Ref<StatsCollection> stats;
  Ref<PlayerState> state;
  Ref<StatsCollection> statsGame;
  // Optional here but a plain `int32_t` in `PlayerInfoData`. `ClassUtils::UpdateFieldsIfNotNull`
  // keeps the old team when this is absent.
  std::optional<int32_t> team;
  std::optional<int32_t> spawnZone;
  String spawnPoint;
};

struct GameAchievementData : Record {
  List<String> achievement;
  String id;
};

struct GameFinishDataReward : Record {
  int32_t crystals = 0;
  int32_t gold = 0;
  int32_t repPoints = 0;
};

struct GameEndGameData : Record {
  List<Ref<PlayerInfoData>> players;
  Ref<GameFinishDataReward> reward;
  bool win = false;
};

struct GameResurrectionData : Record {
  std::optional<int32_t> currentHP;
  String playerId;
  String spawnPoint;
  std::optional<int32_t> spawnZone;
};

struct BattleBonusPayload : Record {
  std::optional<int32_t> visor;
  std::optional<int32_t> crystals;
  std::optional<int32_t> gold;
};

struct PlayerShotBonusEventData : Record {
  String playerID;
  String bonus;
  int32_t bonusID = 0;
  std::optional<bool> isHit;
  Ref<BattleBonusPayload> payload;
};

struct GameBonusSpawnData : Record {
  String bonus;
  int32_t id = 0;
};

struct PlayerReloadEventData : Record {
  String playerID;
};

struct BattleQuickMessageEventData : Record {
  String senderID;
  int32_t messageID = 0;
  String message;
};

/// `type` is "headshot", "bodyshot", or anything else for a kill of no particular kind.
struct EventGameKillData : Record {
  String killerId;
  String targetId;
  String type;
};

}  // namespace tarvil::inline network
