#pragma once

#include "battle/matchmaking/model/current_game_status.h"
#include "core/services/service.h"

namespace tarvil::battle {

/// Keeps `CurrentGameStatus` in step with the game server's events.
class BattleService : public Tracked, public IService {
 public:
  BattleService();

  static Ref<CurrentGameStatus> GameState() { return CurrentGameStatus::Get(); }
  /// Starts an empty status for a battle that is being connected to. The row may be absent.
  void ManageBattle(Ref<BattleInfo> battleInfo);

 private:
  void OnStatus(const Ref<GameStatusData>& data);
  void OnStarted(const Ref<BattleStartedData>& data);
  void OnPlayerConnected(const Ref<GamePlayerConnectedData>& data);
  void OnPlayerDisconnected(const Ref<GamePlayerDisconnectData>& data);
  void OnEndGame();
  void OnBonusShot(const Ref<PlayerShotBonusEventData>& data);
  void OnBonusSpawn(const Ref<GameBonusSpawnData>& data);
  void OnUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& data);
};

}  // namespace tarvil::battle
