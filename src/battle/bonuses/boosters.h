#pragma once

#include "battle/bonuses/battle_bonus_ui.h"
#include "battle/others/another_player_manager.h"

namespace tarvil::battle {

/// Heals. In `Auto` one is spent whenever health falls below half.
class BattleBonusUiMedKit : public BattleBonusUi {
 public:
  void OnClick() override;

 private:
  void OnMyPlayerStatusChange(const List<Stat>& changed) override;
  /// A medkit has done its work as it is spent, so its button does not stay lit unless it spends them by itself.
  void OnUsed(const String& playerId, const String& bonus) override;
};

/// Makes the next hit a kill.
class BattleBonusUiOneShot : public BattleBonusUi {
 private:
  void OnMyPlayerStatusChange(const List<Stat>& changed) override;
};

/// Marks every enemy for a while.
class BattleBonusUiHint : public BattleBonusUi {
 public:
  SignalInt onTimerSecondsChange;
  Signal<> onTimerStart;
  SignalBool onTimerVisibleChange;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnMyPlayerStatusChange(const List<Stat>& changed) override;
  void OnActivateBonus() override;
  void OnModeChange(Mode newMode) override;

  void StartTimer() const;
  void UpdateTimerVisible() { timerVisible.Set(mode.Get() != Mode::None && totalTime > 0); }

  /// In seconds; known only once the server has granted a hint.
  int32_t totalTime = 0;
  Observable<bool> timerVisible;
  bool hintActive = false;
  Handle<AnotherPlayerManager> anotherPlayerManager;
};

}  // namespace tarvil::battle
