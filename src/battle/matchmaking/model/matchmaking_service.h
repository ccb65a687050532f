#pragma once

#include "battle/matchmaking/model/current_game_status.h"
#include "core/game_state/game_info.h"
#include "core/services/service.h"
#include "engine/async/task.h"
#include "engine/base/core/event.h"

namespace tarvil::battle {

/// The lobby's half of entering a battle: finds or requests one, joins it, and connects to its game server.
/// A refusal by the lobby fails a task with a `NetworkException`; a battle that the lobby accepted to make but never
/// sends fails it with a `TimeoutError`. Nothing else here times out.
class MatchmakingService : public Tracked, public IService {
 public:
  MatchmakingService();

  CrudTableBattle& BattleTable() { return battleTable; }
  CrudTableBattleRecord& BattleRecordTable() { return battleRecordTable; }
  static String MeUuid() { return OwnUuid(); }

  /// Any known battle of that type and location, whatever its state; otherwise the one that the lobby makes.
  /// Fails when the lobby is lost after accepting the request, or when its battle does not come in time.
  Task<Ref<BattleInfo>> RequestBattle(const String& location, BattleType battleType);
  // These succeed when the game server has sent its first status, and fail when the socket closes before that.
  Task<> JoinToBattle(String battleUuid);
  Task<> ConnectToBattle(String battleUuid);
  Task<> ConnectToBattle(Ref<BattleRecordData> record);

 private:
  struct BattleQuery {
    bool Matches(const BattleInfo& battle) const;

    BattleRequestParams RequestParams;
    TaskSource<Ref<BattleInfo>> channel;
    bool isAccepted = false;
  };

  Ref<BattleInfo> TryGetActiveBattle(const BattleQuery& query) const;
  void AddQuery(const BattleQuery& query);
  void OnRequestAccepted(const Task<Ref<BattleInfo>>& answer);
  Task<> GiveUpUnlessAnswered(TaskSource<Ref<BattleInfo>> channel);
  void FailAcceptedQueries();
  void ProcessQueries(const Ref<BattleInfo>& created);
  void CheckBattleForDelete(const CrudMerge<BattleInfo, BattleUpdateData>& merge);

  std::vector<BattleQuery> queries;
  CrudTableBattle battleTable;
  CrudTableBattleRecord battleRecordTable;
  Event<> successAuthorized;
  /// The battle that the game-server commands under way were meant for.
  String connectedBattleUuid;
};

}  // namespace tarvil::battle
