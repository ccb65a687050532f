#include "battle/hud/location_task_ui.h"

#include "core/services/services.h"

namespace tarvil::battle {

TARVIL_REFLECT(LocationTaskUI, Component) {
  TARVIL_FIELDS(TaskInfo);
  TARVIL_PROPERTIES(Location);
}

TARVIL_REFLECT(LocationTaskDataUI, ui::AbstractUniPropertyUI<LocationTaskData>) {}

void LocationTaskUI::OnStart() {
  tasks = Services::Get<metagame::DailyLocationTasksService>();
  // A battle scene that is opened on its own has no services.
  if (!tasks) return;
  subscriptions += locationProp.Subscribe(this, &LocationTaskUI::ShowTask);
  subscriptions += tasks->AddTasksChangeListener({this, &LocationTaskUI::ShowTask});
}

}  // namespace tarvil::battle
