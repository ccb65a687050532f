/*
 * Puts the daily rewards on screen: the calendar, the current day, the sign that something can be
 * taken, and the daily window that opens by itself. The data comes from `DailyTasksService`, and a
 * component that finds no service when it would subscribe stays idle. For the window, a task
 * change leads to `Check`, then a wait, then a turn in the queue, with `showToday` tested at both
 * ends of that path.
 */
#include "metagame/daily/daily_calendar_ui.h"

#include <algorithm>

#include "core/pools/pool_system.h"
#include "core/services/services.h"
#include "core/settings/saved_settings.h"
#include "engine/async/waits.h"
#include "engine/base/text/format.h"
#include "network/client/network_controller.h"
#include "network/protocol/cheat_api.h"
#include "ui/windows/queue_service.h"

namespace tarvil::metagame {

TARVIL_REFLECT(DailyRewardDayInfoUI, ui::BindDataSourceUI<DailyRewardDayInfo>) {
  TARVIL_FIELDS(onSelectedChanged);
  TARVIL_PROPERTIES(Selected);
  TARVIL_METHODS(OnClick);
}
TARVIL_REFLECT(DailyRewardsListUI, Component) { TARVIL_FIELDS(dayInfoTemplate, itemsRoot); }
TARVIL_REFLECT(DailyRewardCurrentDayUI, Component) { TARVIL_FIELDS(currentDay); }
TARVIL_REFLECT(DailyTaskCollectAvailableUI, Component) { TARVIL_FIELDS(onCollectAvailable); }
TARVIL_REFLECT(DailyTaskShowOnDailyAwardAvailableUI, Component) {
  TARVIL_FIELDS(waitBeforeShowInSec, onShow);
  TARVIL_METHODS(Check, NeedShow, Showed, Show);
}
TARVIL_REFLECT(DailyTaskShowUI, Component) {
  TARVIL_FIELDS(onShow);
  TARVIL_METHODS(Show);
}

// This subscription starts at creation and is not dropped on disabling, unlike the others here.
void DailyRewardsListUI::OnCreate() {
  if (const auto daily = Services::Get<DailyTasksService>()) {
    subscriptions += daily->dailyRewardsListProp.Subscribe(this, &DailyRewardsListUI::OnCalendar);
  }
}

void DailyRewardsListUI::OnCalendar(const DailyTasksService::Calendar& days) {
  SetItems(days, Services::Get<DailyTasksService>()->CurrentDay());
}

void DailyRewardsListUI::SetItems(const DailyTasksService::Calendar& days, int32_t currentDay) {
  PoolSystem::ReturnAllChildren(itemsRoot);
  uiItems = List<Handle<DailyRewardDayInfoUI>>::Empty();
  // With 7 days and a current day of 9, this gives 7, so day 7 is marked. It relies on the days
  // being numbered from 1 without gaps.
  const int32_t today = std::min(currentDay, static_cast<int32_t>(days.Count()));
  for (const Ref<DailyRewardDayInfo>& day : days) {
    if (!day) continue;
    const Handle<DailyRewardDayInfoUI> item = PoolSystem::Instantiate(dayInfoTemplate, itemsRoot);
    item->sceneObject->Show();
    // Each day answers to a name of its own.
    item->sceneObject->name = Format("Day{0}", day->day);
    item->SetSelected(today == day->day);
    item->SetSource(day);
    item->onClick = {this, &DailyRewardsListUI::OnItemClick};
    uiItems.Add(item);
  }
}

void DailyRewardsListUI::OnItemClick(Ref<DailyRewardDayInfo> day) {
  if (!day || !SavedSettings::Instance()->debug) return;
  const int32_t number = day->day;
  Network().Send(ClientApi::cheat::cheat_daily_set_current_day, {.day = number},
                 {this, [this, number](const NetworkReply<NoReply>& reply) { OnDayChanged(number, reply); }});
}

void DailyRewardsListUI::OnDayChanged(int32_t day, const NetworkReply<NoReply>& reply) {
  // The mark moves only after the lobby has accepted the change; on an error it stays where it
  // was.
  if (!reply.HasError()) SetSelectedDay(day);
}

void DailyRewardsListUI::SetSelectedDay(int32_t day) {
  for (const Handle<DailyRewardDayInfoUI>& item : uiItems) {
    if (item && item->GetSource()) item->SetSelected(item->GetSource()->day == day);
  }
}

void DailyRewardCurrentDayUI::OnEnable() {
  if (const auto daily = Services::Get<DailyTasksService>()) {
    subscriptions += daily->CurrentDayProp().Subscribe(this, [this](int32_t day) { currentDay.Invoke(day); });
  }
}

bool DailyTaskCollectAvailableUI::AnyToCollect(const DailyTasksService::Tasks& tasks) {
  return tasks.Any([](const Ref<DailyTaskInfo>& task) { return task && task->done && !task->collected; });
}

void DailyTaskCollectAvailableUI::OnEnable() {
  const auto daily = Services::Get<DailyTasksService>();
  if (!daily) return;
  subscriptions += daily->AddTasksChangeListener({this, &DailyTaskCollectAvailableUI::OnTasks});
  // The present state is sent at once, so that the sign does not have to wait for the next change.
  OnTasks(daily->GetAll());
}

void DailyTaskShowOnDailyAwardAvailableUI::OnEnable() {
  const auto daily = Services::Get<DailyTasksService>();
  if (!daily) return;
  subscriptions += daily->AddTasksChangeListener({this, [this] { Check(); }});
  // The second check takes the place of the first one's wait.
  Check();
  Check();
}

void DailyTaskShowOnDailyAwardAvailableUI::Check() {
  // The flag is static, so one showing counts for every instance and outlasts the scene.
  if (showToday) return;
  const auto daily = Services::Get<DailyTasksService>();
  const auto entryWaits = [](const Ref<DailyTaskInfo>& task) {
    // Only the login reward opens the window; a finished "match3" or "win5" does not.
    return task && task->id == "entry" && task->done && !task->collected;
  };
  if (daily && daily->GetAll().Any(entryWaits)) NeedShow();
}

void DailyTaskShowOnDailyAwardAvailableUI::NeedShow() { ShowAfterWait(); }

Routine DailyTaskShowOnDailyAwardAvailableUI::ShowAfterWait() {
  // Each call takes a new number, and after the delay only the latest goes on. If calls 1 and 2
  // overlap, the first wakes with `wait` 1, finds `mod` at 2 and ends. A task change during the
  // wait therefore restarts it while the login reward is still there to take.
  const int wait = ++mod;
  co_await Delay(waitBeforeShowInSec);
  if (wait != mod) co_return;
  Show();
}

void DailyTaskShowOnDailyAwardAvailableUI::Show() {
  Services::Get<ui::QueueService>()->AddInTurn([this] { return ShowAsync(); }, sceneObject);
}

Task<> DailyTaskShowOnDailyAwardAvailableUI::ShowAsync() {
  // Tested again because the window may have been shown during the wait or while this stood in the
  // queue. The flag is not set here: whatever shows the window has to call `Showed`.
  if (!showToday) onShow.Invoke();
  co_return;
}

}  // namespace tarvil::metagame
