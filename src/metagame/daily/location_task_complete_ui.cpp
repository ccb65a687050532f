/*
 * Looks up a location's task and, if it was completed and not yet seen, fills a window with its
 * reward and marks it as seen.
 */
#include "metagame/daily/location_task_complete_ui.h"

#include "core/services/services.h"

namespace tarvil::metagame {

TARVIL_REFLECT(LocationTaskCompleteUI, Component) {
  TARVIL_FIELDS(modalWindow, rewardRoot, rewardUiBuilder, caption, onTaskIdChange, onNeedShow);
}

Task<> LocationTaskCompleteUI::TryShowAsync(String location) {
  const auto tasks = Services::Get<DailyLocationTasksService>();
  const Ref<LocationTaskInfo> task = tasks ? tasks->GetTaskForLocation(location) : nullptr;
  const bool needShow = NeedShow(task);
  // Raised in both cases, so a listener also learns when no window will come. A missing service or
  // task counts as false.
  onNeedShow.Invoke(needShow);
  if (!needShow) co_return;

  for (const Handle<SceneObject>& earlier : rewardRoot->Children()) earlier->Destroy();
  modalWindow->SetShowCaption(true);
  modalWindow->SetCaptionText(caption);
  Instantiate(rewardUiBuilder->GetTemplateForReward(task->reward), rewardRoot)->Set(task->reward);
  onTaskIdChange.Invoke(task->data->task);
  task->seen = true;
  modalWindow->Show();
}

}  // namespace tarvil::metagame
