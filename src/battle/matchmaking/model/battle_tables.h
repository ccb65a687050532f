/*
 * Declares the rows and the two tables that hold what the lobby says about battles. The shared
 * base asks the overrides here for a message's key and for the row to create or merge. Battles are
 * keyed by uuid and change in place, while connection records are keyed by a number and stay as
 * they came.
 */
#pragma once

#include "network/records/battle/matchmaking.h"
#include "network/tables/crud_data_table.h"

namespace tarvil::battle {

/// Carried as text: compare `BattleInfo::battleState` with `EnumName` of one of these.
enum class BattleState { none, waiting, preparing, active, completed, expired };

/// A battle that the lobby offers to this player.
struct BattleInfo : Record {
  bool IsInState(BattleState state) const;

  String battleUuid;
  List<Ref<ShortUserInfo>> players = List<Ref<ShortUserInfo>>::Empty();
  BattleType battleType{};
  /// Also the name of the battle's scene.
  String location;
  String battleState;
  // An update that carries true also makes MatchmakingService delete the row.
  bool done = false;
  // Null when the announcement gave no such time. Of the three times, MergeRow renews just
  // finishedVia.
  Ref<TimeData> expiredVia;
  Ref<TimeData> finishedVia;
  Ref<TimeData> preparedVia;
  bool viewed = false;
};

class CrudTableBattle final
    : public CrudDataTableById<BattleInfo, String, BattleAvailableData, BattleUpdateData, String> {
 public:
  Ref<BattleInfo> FindByBattleUuid(const String& battleUuid) const { return GetById(battleUuid); }

 private:
  String CreateToId(const Ref<BattleAvailableData>& create) const override { return create->battleUuid; }
  String UpdateToId(const Ref<BattleUpdateData>& update) const override { return update->battleUuid; }
  String DeleteToId(const String& battleUuid) const override { return battleUuid; }
  Ref<BattleInfo> CreateRow(const Ref<BattleAvailableData>& create) override;
  Ref<BattleInfo> MergeRow(const Ref<BattleInfo>& row, const Ref<BattleUpdateData>& update) override;
};

/// Where to connect for each battle. A record never changes.
class CrudTableBattleRecord final
    : public CrudDataTableById<BattleRecordData, int64_t, BattleRecordData, Unit, int64_t> {
 public:
  Ref<BattleRecordData> FindByBattleUuid(const String& battleUuid) const;

 private:
  int64_t CreateToId(const Ref<BattleRecordData>& create) const override { return create->id; }
  // Unit carries no id, so -1 fills the place, and MergeRow hands the row back untouched.
  int64_t UpdateToId(const CrudPart<Unit>&) const override { return -1; }
  int64_t DeleteToId(const int64_t& id) const override { return id; }
  // The message itself becomes the row, without a copy.
  Ref<BattleRecordData> CreateRow(const Ref<BattleRecordData>& create) override { return create; }
  Ref<BattleRecordData> MergeRow(const Ref<BattleRecordData>& row, const CrudPart<Unit>&) override { return row; }
};

}  // namespace tarvil::battle
