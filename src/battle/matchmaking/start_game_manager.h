#pragma once

#include "network/records/battle/game.h"
#include "ui/timers/revers_timer_ui.h"

namespace tarvil::battle {

/// Counts down the preparation, tells the server that the player is ready, and hides its object when the server agrees.
/// The count and the calm begin once the battle is on the screen, its scene entered and uncovered: behind the loading
/// cover the player would lose seconds of the count, and a hint would stand over a black screen.
class StartGameManager : public Component {
 public:
  Handle<ui::ReversTimerUI> timer;
  float minPrepareTime = 3;

  /// While held, the count stands still and the player stays out of the fight; let go, it counts from the start again.
  void Hold(bool hold);

  /// Runs as the preparation begins, when the player gets ready in a battle whose fight has begun for nobody and which
  /// no tournament holds: only there does the time before his ready cost him none of the fight.
  Signal<> onCalmBegin;
  /// Runs when that calm ends: the fight begins, for the player or for another.
  Signal<> onCalmEnd;

 private:
  void OnStart() override;
  void OnStarted();
  bool IsBattleInView() const;
  Routine BeginInView();
  void UpdateStatus();
  void OnUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& update);
  void OnTimerStop();
  void LetsBattleBegin();

  bool inView = false;
  bool held = false;
  bool calm = false;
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
