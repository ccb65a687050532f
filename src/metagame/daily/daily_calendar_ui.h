#pragma once

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/scene/signal.h"
#include "metagame/daily/model/daily_services.h"
#include "network/commands/descriptors.h"
#include "network/commands/network_reply.h"
#include "ui/bindings/record_views.h"

// The calendar of the login rewards, and the small signs of the day's rewards in the main menu.

namespace tarvil::metagame {

/// One day of the calendar, with its three rewards.
class DailyRewardDayInfoUI : public ui::BindDataSourceUI<DailyRewardDayInfo> {
 public:
  void OnClick() { onClick(GetSource()); }
  void SetSelected(bool selected) { onSelectedChanged.Invoke(selected); }

  SignalBool onSelectedChanged;
  Callback<Ref<DailyRewardDayInfo>> onClick;
};

/// Every day's rewards, today's marked. A developer may move to another day by pressing it.
class DailyRewardsListUI : public Component {
 public:
  /// A current day past the end marks the last day.
  void SetItems(const DailyTasksService::Calendar& days, int32_t currentDay);
  void OnItemClick(Ref<DailyRewardDayInfo> day);
  void SetSelectedDay(int32_t day);

  Handle<DailyRewardDayInfoUI> dayInfoTemplate;
  Handle<SceneObject> itemsRoot;
  List<Handle<DailyRewardDayInfoUI>> uiItems = List<Handle<DailyRewardDayInfoUI>>::Empty();

 private:
  void OnCreate() override;
  void OnCalendar(const DailyTasksService::Calendar& days);
  void OnDayChanged(int32_t day, const NetworkReply<NoReply>& reply);

  Subscriptions subscriptions;
};

class DailyRewardCurrentDayUI : public Component {
 public:
  ui::UniEventInt currentDay;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

/// Tells whether a reward of the day waits to be taken.
class DailyTaskCollectAvailableUI : public Component {
 public:
  static bool AnyToCollect(const DailyTasksService::Tasks& tasks);

  SignalBool onCollectAvailable;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnTasks(const DailyTasksService::Tasks& tasks) { onCollectAvailable.Invoke(AnyToCollect(tasks)); }

  Subscriptions subscriptions;
};

/// Opens the daily window by itself, once a run, a little after the login reward is there to take.
class DailyTaskShowOnDailyAwardAvailableUI : public Component {
 public:
  void Check();
  /// Opens it after the wait, whatever the tasks.
  void NeedShow();
  /// For the window's show: from then on nothing opens it by itself.
  void Showed() { showToday = true; }
  /// In its turn among the pop-ups, so that it does not open over another.
  void Show();
  Task<> ShowAsync();

  static inline bool showToday = false;
  float waitBeforeShowInSec = 3;
  Signal<> onShow;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  Routine ShowAfterWait();

  Subscriptions subscriptions;
  int mod = 0;
};

class DailyTaskShowUI : public Component {
 public:
  void Show() { onShow.Invoke(); }

  Signal<> onShow;
};

}  // namespace tarvil::metagame
