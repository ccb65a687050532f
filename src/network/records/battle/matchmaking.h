/*
 * Carries a player from the request for a battle to the address to connect to. Open battles are
 * kept as a table: `BattleCrudData` pairs a full battle record with a partial update, both
 * identified by `battleUuid`. `BattleRecordCrudData` has `Unit` as its update, so its rows have no
 * partial change.
 */
#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/common.h"
#include "network/records/player/account.h"
#include "network/records/player/cards.h"
#include "network/tables/crud_data.h"

namespace tarvil::inline network {

/// `battleType` is the name of a `BattleType`.
struct BattleRequestParams : Record {
  String battleType;
  String location;
};

/// `battleState` is "waiting", "active" or "expired".
struct BattleAvailableData : Record {
  String battleUuid;
  List<Ref<ShortUserInfo>> players;
  BattleType battleType{};
  String location;
  String battleState;
  std::optional<int32_t> expiredVia;
  std::optional<int32_t> finishedVia;
  std::optional<int32_t> preparedVia;
};

// `newPlayers` and `leavePlayers` have no counterpart in `BattleAvailableData`, so a copy by name
// passes them over and the `players` list has to be changed separately. New players come as
// records, those who left as strings.
struct BattleUpdateData : Record {
  String battleUuid;
  std::optional<bool> done;
  std::optional<int32_t> finishedVia;
  String battleState;
  List<Ref<ShortUserInfo>> newPlayers;
  List<String> leavePlayers;
};

/// A battle to connect to. `connectUrl` holds a token, so it stays out of the log.
struct BattleRecordData : Record {
  int64_t id = 0;
  String battleUuid;
  String connectUrl;
};

struct BattleJoinRequest : Record {
  String battleUuid;
};

struct BattleJoinResponse : Record {
  Ref<BattleRecordData> record;
};

struct BattlesAvailableData : Record {
  List<Ref<BattleAvailableData>> list;
};

struct BattleChangedData : Record {
  String battleUuid;
  String battleState;
  std::optional<bool> done;
  std::optional<int32_t> finishedVia;
  List<Ref<ShortUserInfoData>> newPlayers;
  List<String> leavePlayers;
};

struct AvailableBattlesUpdateData : Record {
  Ref<BattleAvailableData> add;
  Ref<BattleChangedData> update;
};

struct BattleFoundData : Record {
  String battleUuid;
  String connectUrl;
  List<Ref<UserInfo>> players;
  String playerUUID;
  BattleType battleType{};
  String location;
};

using BattleCrudData = CrudData<BattleAvailableData, BattleUpdateData, String>;
using BattleRecordCrudData = CrudData<BattleRecordData, Unit, int64_t>;

}  // namespace tarvil::inline network
