/*
 * Lists the day's tasks and carries out the taking of a reward. A press marks the task as
 * collected, notifies the service's listeners, sends the claim, and queues the hiding of the panel
 * if nothing else waits. The reply then either opens the reward window or makes the reward
 * available again. `ignoreUpdates` keeps the panel from rebuilding its rows in answer to its own
 * change.
 */
#include "metagame/daily/daily_tasks_ui.h"

#include "core/pools/pool_system.h"
#include "core/services/services.h"
#include "network/client/network_controller.h"
#include "network/protocol/reward_api.h"
#include "ui/windows/queue_service.h"

namespace tarvil::metagame {

TARVIL_REFLECT(DailyTaskItemUI, Component) {
  TARVIL_FIELDS(onCaptionChanged, onCollectedChanged, onNotDone, onDoneAndNotCollected, descriptionRoot);
  TARVIL_PROPERTIES(Reward);
  TARVIL_METHODS(OnClick);
}
TARVIL_REFLECT(DailyTasksUI, Component) {
  TARVIL_FIELDS(rewardCaptionText, itemTemplate, itemsRoot, rewardBuilder, taskTextProcessor, modalWindow,
                rewardUiView);
  TARVIL_METHODS(Hide);
}

namespace {

using ClaimCommand = ApiMethod<NoParams, RewardData>;

/// Absent for an id that has no claim.
const ClaimCommand* ClaimFor(const String& taskId) {
  namespace daily = ClientApi::daily;
  // These ids have to match the ones that `DailyTasksService` gives its tasks, since no claim is
  // sent for another id.
  if (taskId == "entry") return &daily::claim_entry;
  if (taskId == "match3") return &daily::claim_match3;
  if (taskId == "win5") return &daily::claim_win5;
  return nullptr;
}

}  // namespace

void DailyTaskItemUI::SetReward(Handle<RewardUI> widget) {
  for (const Handle<SceneObject>& earlier : descriptionRoot->Children()) {
    // The new widget may already be a child here, so it is spared; a null widget clears the root.
    if (!widget || earlier != widget->sceneObject) PoolSystem::Return(earlier);
  }
  reward = std::move(widget);
  if (reward) reward->sceneObject->SetParent(descriptionRoot);
}

void DailyTasksUI::OnEnable() {
  const auto tasks = Services::Get<DailyTasksService>();
  if (!tasks) return;
  subscriptions += tasks->AddTasksChangeListener({this, &DailyTasksUI::OnTasksChanged});
  if (!ignoreUpdates) SetItems(tasks->GetAll());
}

void DailyTasksUI::OnTasksChanged(const DailyTasksService::Tasks& tasks) {
  if (!ignoreUpdates) SetItems(tasks);
}

void DailyTasksUI::SetItems(const DailyTasksService::Tasks& tasks) {
  PoolSystem::ReturnAllChildren(itemsRoot);
  for (const Ref<DailyTaskInfo>& task : tasks) {
    if (task) CreateItemUI(task);
  }
}

Handle<DailyTaskItemUI> DailyTasksUI::CreateItemUI(const Ref<DailyTaskInfo>& task) {
  const Handle<DailyTaskItemUI> row = PoolSystem::Instantiate(itemTemplate, itemsRoot);
  row->sceneObject->Show();
  row->SetCaption(taskTextProcessor ? taskTextProcessor->Format(task->id) : task->id);
  // The reward decides the template. The widget is made without a parent, and `SetReward` places
  // it in the row.
  const Handle<RewardUI> widget = PoolSystem::Instantiate(rewardBuilder->GetTemplateForReward(task->reward));
  widget->sceneObject->Show();
  widget->Set(task->reward);
  row->SetReward(widget);
  SetDoneAndCollected(*row, *task);
  row->dailyTaskInfo = task;
  row->onClick = {this, &DailyTasksUI::OnButtonTakeClick};
  return row;
}

void DailyTasksUI::SetDoneAndCollected(DailyTaskItemUI& row, const DailyTaskInfo& task) {
  // A finished task that was not taken sends false, true, false; once taken it sends false, false,
  // true.
  row.SetNotDone(!task.done);
  row.SetDoneAndNotCollected(task.done && !task.collected);
  row.SetCollected(task.collected);
}

void DailyTasksUI::OnButtonTakeClick(Handle<DailyTaskItemUI> row) {
  const Ref<DailyTaskInfo> task = row->dailyTaskInfo;
  if (!task) return;
  task->collected = true;
  SetDoneAndCollected(*row, *task);

  const auto service = Services::Get<DailyTasksService>();
  // Other listeners, such as the sign for waiting rewards, need to hear of the change. This
  // panel's own handler would return all its rows to the pool, with the pressed one among them, so
  // it is held off during the call.
  ignoreUpdates = true;
  service->ForceUpdateAllItems();
  ignoreUpdates = false;

  if (const ClaimCommand* claim = ClaimFor(task->id)) {
    // The reply handler keeps the task and not the row, because a pooled row may show another task
    // by then.
    Network().Send(*claim, {this, [this, task](const NetworkReply<RewardData>& reply) { OnClaimed(task, reply); }});
  }
  const auto waiting = service->GetAll().Any([](const auto& other) { return other->done && !other->collected; });
  // Hiding does not wait for the lobby's answer to the claim.
  if (!waiting) Services::Get<ui::QueueService>()->Add(HideAsync(), sceneObject);
}

void DailyTasksUI::OnClaimed(const Ref<DailyTaskInfo>& task, const NetworkReply<RewardData>& reply) {
  if (reply.HasError()) {
    // The reward was shown as taken before the lobby answered; it was not, so it can be taken again.
    task->collected = false;
    // `ignoreUpdates` is off by now, so this panel, if still enabled, rebuilds its rows as well
    // and offers the reward again.
    Services::Get<DailyTasksService>()->ForceUpdateAllItems();
    return;
  }
  ShowReward(RewardInfoUtils::ToRewardInfo(reply.data));
}

void DailyTasksUI::ShowReward(const Ref<RewardInfo>& reward) {
  if (!usedModalWindow) usedModalWindow = modalWindow->NewOrThis();
  rewardUiView->root = usedModalWindow->frameContentRoot->sceneObject;
  usedModalWindow->SetShowCaption(true);
  usedModalWindow->SetCaptionText(rewardCaptionText);
  rewardUiView->SetReward(reward);
  Services::Get<ui::QueueService>()->Add(usedModalWindow->ShowAsync(), sceneObject);
}

// The queue takes tasks, so `Hide` is wrapped in one to wait its turn among the windows.
Task<> DailyTasksUI::HideAsync() {
  Hide();
  co_return;
}

}  // namespace tarvil::metagame
