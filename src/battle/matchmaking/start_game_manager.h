#pragma once

#include "network/records/battle/game.h"
#include "ui/timers/revers_timer_ui.h"

namespace tarvil::battle {

/// Counts down the preparation, tells the server that the player is ready, and hides its object when the server agrees.
class StartGameManager : public Component {
 public:
  Handle<ui::ReversTimerUI> timer;
  float minPrepareTime = 3;

  /// While held, the count stands still and the player stays out of the fight; let go, it counts from the start again.
  void Hold(bool hold);

 private:
  void OnStart() override;
  void UpdateStatus();
  void OnUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& update);
  void OnTimerStop();
  void LetsBattleBegin();

  bool held = false;
  Subscriptions subscriptions;
};

/// Tells the server that the player is ready, without a countdown.
class GameManager : public Component {
 public:
  Signal<> onBattleBegin;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnStatus();
  void UpdateStatus();
  void OnUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& update);

  bool isReady = false;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
