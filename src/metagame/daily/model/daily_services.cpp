/*
 * Turns the lobby's daily pushes into the records that screens use. A daily reward push replaces
 * the day's three tasks, sets the current day and, until a calendar has arrived, asks for one. A
 * location push is merged into the known tasks by location. Listening starts when the services are
 * constructed.
 */
#include "metagame/daily/model/daily_services.h"

#include "network/client/network_controller.h"
#include "network/protocol/model_api.h"
#include "network/protocol/reward_api.h"

namespace tarvil::metagame {

TARVIL_RECORD(DailyTaskInfo, Record, id, reward, done, collected)
TARVIL_RECORD(DailyRewardDayInfo, Record, day, entryReward, match3Reward, win5Reward)
TARVIL_RECORD(LocationTaskInfo, Record, data, reward, seen)

namespace {

constexpr auto ToReward = RewardInfoUtils::ToRewardInfo;

Ref<DailyTaskInfo> ToTask(const char* id, const Ref<DailyTaskData>& sent) {
  // An absent part becomes a default record, so the day still has three tasks in a fixed order.
  const DailyTaskData task = sent ? *sent : DailyTaskData{};
  return DailyTaskInfo{.id = id, .reward = ToReward(task.reward), .done = task.done, .collected = task.claimed};
}

Ref<DailyRewardDayInfo> ToDay(const Ref<ModelDailyRewardData>& sent) {
  const ModelDailyRewardData day = sent ? *sent : ModelDailyRewardData{};
  return DailyRewardDayInfo{.day = day.day,
                            .entryReward = ToReward(day.entryReward),
                            .match3Reward = ToReward(day.match3Reward),
                            .win5Reward = ToReward(day.win5Reward)};
}

}  // namespace

DailyTasksService::DailyTasksService() {
  Network().AddEventListener(ClientEvents::daily::daily_reward, Handler<&DailyTasksService::OnDailyReward>(this));
}

void DailyTasksService::SetItems(Tasks tasks) {
  dailyTasks = std::move(tasks);
  ForceUpdateAllItems();
}

void DailyTasksService::OnDailyReward(const Ref<DailyRewardData>& today) {
  // Task listeners are notified inside `SetItems`, when the current day still has its earlier
  // value.
  SetItems({ToTask("entry", today->entry), ToTask("match3", today->match3), ToTask("win5", today->win5)});
  currentDayProp.Set(today->day);
  if (!dailyRewardsListInited) Network().Send(ClientApi::model::dailyreward, {this, &DailyTasksService::OnCalendar});
}

void DailyTasksService::OnCalendar(const NetworkReply<ModelDailyRewardReply>& reply) {
  // The flag stays false after an error, so the next daily push asks again.
  if (reply.HasError()) return;
  dailyRewardsListInited = true;
  dailyRewardsListProp.Set(reply.data ? reply.data->list.Select(ToDay) : Calendar::Empty());
}

DailyLocationTasksService::DailyLocationTasksService() {
  Network().AddEventListener(ClientEvents::daily::daily_tasks_location,
                             Handler<&DailyLocationTasksService::OnTasks>(this));
}

Ref<LocationTaskInfo> DailyLocationTasksService::GetTaskForLocation(const String& location) const {
  return tasks.Find([&](const Ref<LocationTaskInfo>& task) { return task->data->location == location; });
}

void DailyLocationTasksService::OnTasks(const Ref<DailyLocationTasksData>& push) {
  for (const Ref<LocationTaskData>& sent : push->tasks) {
    // Nulls are dropped here because `GetTaskForLocation` reads `data` without a check.
    if (!sent) continue;
    if (const auto known = GetTaskForLocation(sent->location)) {
      // Only the data changes; `seen` is kept, so a completion that was already shown is not shown
      // again.
      known->data = sent;
    } else {
      // A task that is complete on first arrival counts as seen and is not announced. One that
      // arrives incomplete starts unseen, and a later push with `isComplete` true makes it due.
      tasks.Add(LocationTaskInfo{.data = sent, .reward = ToReward(sent->reward), .seen = sent->isComplete});
    }
  }
  onChange.Invoke(this);
}

DailyPersonalTasksService::DailyPersonalTasksService() {
  Network().AddEventListener(ClientEvents::daily::daily_tasks_personal, {this, [] {}});
}

}  // namespace tarvil::metagame
