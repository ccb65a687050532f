#pragma once

#include "core/services/service.h"
#include "engine/base/core/observable.h"
#include "metagame/rewards/model/reward_info.h"
#include "network/commands/network_reply.h"
#include "network/records/metagame/daily.h"

namespace tarvil::metagame {

struct DailyTaskInfo : Record {
  /// "entry", "match3" or "win5".
  String id;
  Ref<RewardInfo> reward;
  bool done = false;
  bool collected = false;
};

struct DailyRewardDayInfo : Record {
  int32_t day = 0;
  Ref<RewardInfo> entryReward;
  Ref<RewardInfo> match3Reward;
  Ref<RewardInfo> win5Reward;
};

struct LocationTaskInfo : Record {
  Ref<LocationTaskData> data;
  Ref<RewardInfo> reward;
  /// The player has been shown that it is complete, or it was so when it first arrived.
  bool seen = false;
};

/// Today's three login tasks, and the calendar of every day's rewards.
class DailyTasksService : public Tracked, public IService {
 public:
  using Tasks = List<Ref<DailyTaskInfo>>;
  using Calendar = List<Ref<DailyRewardDayInfo>>;

  DailyTasksService();

  int32_t CurrentDay() const { return currentDayProp.Get(); }
  Observable<int32_t>& CurrentDayProp() { return currentDayProp; }
  const Calendar& GetDailyRewardsList() const { return dailyRewardsListProp.Get(); }

  /// Absent until the lobby has sent them.
  Tasks GetAll() const { return dailyTasks; }
  void SetItems(Tasks tasks);
  /// For after a change to a task in place.
  void ForceUpdateAllItems() { onChange.Invoke(dailyTasks); }
  Subscription AddTasksChangeListener(Callback<Tasks> listener) { return onChange.Subscribe(std::move(listener)); }

  Observable<Calendar> dailyRewardsListProp{Calendar::Empty()};

 private:
  void OnDailyReward(const Ref<DailyRewardData>& today);
  void OnCalendar(const NetworkReply<ModelDailyRewardReply>& reply);

  Tasks dailyTasks;
  Event<Tasks> onChange;
  Observable<int32_t> currentDayProp{0};
  bool dailyRewardsListInited = false;
};

/// The latest state of each location's daily task. A task that a later push leaves out stays.
class DailyLocationTasksService : public Tracked, public IService {
 public:
  DailyLocationTasksService();

  /// Absent for a location without one.
  Ref<LocationTaskInfo> GetTaskForLocation(const String& location) const;
  List<Ref<LocationTaskInfo>> GetAllTasks() const { return tasks.Copy(); }
  Subscription AddTasksChangeListener(Callback<Handle<DailyLocationTasksService>> listener) {
    return onChange.Subscribe(std::move(listener));
  }

 private:
  void OnTasks(const Ref<DailyLocationTasksData>& push);

  List<Ref<LocationTaskInfo>> tasks;
  Event<Handle<DailyLocationTasksService>> onChange;
};

/// Takes the lobby's personal tasks, which no screen shows, so that their event has a listener.
class DailyPersonalTasksService : public Tracked, public IService {
 public:
  DailyPersonalTasksService();
};

}  // namespace tarvil::metagame
