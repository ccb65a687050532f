#pragma once

#include "battle/results/model/reward_service.h"
#include "battle/results/reward_window.h"

namespace tarvil::battle {

/// Greets the player with the pending rewards, one popup after another.
class RewardBoxUI : public Component {
 public:
  /// Tries to show after `waitBeforeShowInSec`, in place of any attempt that is still waiting.
  void DelayShow();
  void TryShow();
  Task<> ShowAsync(Ref<RewardEntryData> entry) { return rewardWindow->ShowAsync(std::move(entry)); }

  float waitBeforeShowInSec = 2;
  Handle<RewardWindow> rewardWindow;
  /// Empty for the rewards of every source.
  List<RewardSourceType> filterByType;
  bool autoShow = true;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine TryShowLater();
  Task<> ShowAll();
  Ref<RewardEntryData> NextWanted() const;

  Handle<RewardService> rewardService;
  Routine delayedAttempt;
  Task<> sequence;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
