#pragma once

#include "metagame/daily/model/daily_services.h"
#include "ui/bindings/record_views.h"

namespace tarvil::battle {

using UniPropertyLocationTaskInfo = ui::UniProperty<Ref<metagame::LocationTaskInfo>>;
using UniPropertyLocationTaskData = ui::UniProperty<Ref<LocationTaskData>>;

/// Shows today's task of one location, and follows its changes.
class LocationTaskUI : public Component {
 public:
  String GetLocation() const { return locationProp.Get(); }
  void SetLocation(String name) { locationProp.Set(std::move(name)); }

  /// Absent for a location without a task.
  UniPropertyLocationTaskInfo TaskInfo;

 private:
  void OnStart() override;
  void OnDestroy() override { subscriptions.Clear(); }
  void ShowTask() { TaskInfo.SetValue(tasks->GetTaskForLocation(GetLocation())); }

  Observable<String> locationProp{""};
  Handle<metagame::DailyLocationTasksService> tasks;
  Subscriptions subscriptions;
};

class LocationTaskDataUI : public ui::AbstractUniPropertyUI<LocationTaskData> {};

}  // namespace tarvil::battle
