#pragma once

#include "battle/matchmaking/model/battle_tables.h"
#include "core/game_state/game_info.h"
#include "network/records/battle/game.h"

namespace tarvil::battle {

/// One participant of the battle.
struct ConnectedPlayer : Record {
  static constexpr int32_t kNoTeam = -1;

  String id;
  /// The account's stats and the battle's together. Never absent.
  Ref<StatsCollection> stats = MakeRef<StatsCollection>();
  Ref<RifleSetData> currentRifle;
  Ref<ArmorSetData> currentArmor;
  String spawnPoint;
  int32_t team = kNoTeam;
  Ref<PlayerState> playerState;
  Ref<ArmorSmartData> armorSmart;
  Ref<RifleSmartData> rifleSmart;
};

/// A pickup that lies in the level.
struct GameBonus : Record {
  int32_t id = 0;
  String bonus;
};

/// The picture of the current battle. `BattleService` applies each event to it before any scene hears of that event.
struct CurrentGameStatus : Record {
  /// Never absent. Each connection to a battle replaces it, so ask again instead of keeping it.
  static Ref<CurrentGameStatus> Get();
  static void Replace(Ref<CurrentGameStatus> status);

  String GetBattleUuid() const { return battleInfo ? battleInfo->battleUuid : String(); }
  /// Absent for an unknown id.
  Ref<ConnectedPlayer> GetPlayerById(const String& id) const;
  Ref<ConnectedPlayer> GetMyPlayer() const { return GetPlayerById(OwnUuid()); }
  /// The own participant's combat values; absent without either.
  Ref<PlayerState> GetMyPlayerState() const;
  void UpdateGameStatus(const Ref<BattleStartedData>& started);

  OrderedMap<String, Ref<ConnectedPlayer>> connectedPlayers;
  String location;
  BattleType battleType{};
  /// The lobby's row for this battle, which may be absent.
  Ref<BattleInfo> battleInfo;
  bool isPlayNow = false;
  Ref<TimeData> finishedVia;
  Ref<TimeData> preparedVia;
  Ref<TimeData> expiredVia;
  OrderedMap<int32_t, Ref<GameBonus>> bonuses;
};

}  // namespace tarvil::battle
