/*
 * Shows pending rewards as a chain of popups. An attempt is made some time after enabling and
 * again whenever the service announces a reward; if something is pending, it starts one task and
 * hands it to the window queue. Each popup accepts its reward on closing, which removes the entry
 * from the service and so brings the loop to the next one.
 */
#include "battle/results/reward_box_ui.h"

#include <algorithm>

#include "core/services/services.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/reflect/enums.h"
#include "ui/windows/queue_service.h"

namespace tarvil::battle {

TARVIL_REFLECT(RewardBoxUI, Component) {
  TARVIL_FIELDS(waitBeforeShowInSec, rewardWindow, filterByType, autoShow);
  TARVIL_METHODS(DelayShow, TryShow);
}

void RewardBoxUI::OnEnable() {
  rewardService = Services::Get<RewardService>();
  subscriptions += rewardService->onNewRewardAvailable.Subscribe(this, &RewardBoxUI::TryShow);
  DelayShow();
}

void RewardBoxUI::OnDisable() {
  subscriptions.Clear();
  // Only the waiting attempt is stopped; a chain of popups already under way is not touched here.
  delayedAttempt.Stop();
}

void RewardBoxUI::DelayShow() {
  delayedAttempt.Stop();
  delayedAttempt = TryShowLater();
}

Routine RewardBoxUI::TryShowLater() {
  co_await Delay(waitBeforeShowInSec);
  TryShow();
}

void RewardBoxUI::TryShow() {
  // A reward that arrives during a running chain needs no new one, since the loop asks for the
  // next entry after each popup.
  if (!autoShow || sequence.IsRunning() || !rewardService || rewardService->GetRemainCount() == 0) return;
  sequence = ShowAll();
  Services::Get<ui::QueueService>()->Add(sequence, sceneObject);
}

Task<> RewardBoxUI::ShowAll() {
  try {
    while (const Ref<RewardEntryData> entry = NextWanted()) co_await ShowAsync(entry);
  } catch (const Cancelled&) {
    // Cancellation is passed on to the task's owner and not logged as a failed reward.
    throw;
  } catch (const std::exception& failure) {
    // The queue does not look at how a task ends.
    Log::Error("A reward could not be shown: {0}", failure.what());
  }
}

Ref<RewardEntryData> RewardBoxUI::NextWanted() const {
  if (filterByType.empty()) return rewardService->GetNext();
  for (const Ref<RewardEntryData>& entry : rewardService->GetAll()) {
    // Entries carry their source as text, so the filter's values are compared by name.
    const auto isItsSource = [&](RewardSourceType source) { return entry->source == EnumName(source); };
    if (std::ranges::any_of(filterByType, isItsSource)) return entry;
  }
  // Ends the loop in ShowAll, even if rewards of other sources are still pending.
  return nullptr;
}

}  // namespace tarvil::battle
