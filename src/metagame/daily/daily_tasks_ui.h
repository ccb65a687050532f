#pragma once

#include "core/localization/localization.h"
#include "engine/async/task.h"
#include "engine/scene/signal.h"
#include "metagame/daily/model/daily_services.h"
#include "metagame/rewards/reward_ui.h"
#include "ui/formatters/text_processors.h"
#include "ui/windows/modal_window.h"

namespace tarvil::metagame {

/// One of the day's three tasks, its reward, and the button that takes it. Which of its states shows what is the
/// scene's choice.
class DailyTaskItemUI : public Component {
 public:
  void OnClick() { onClick(this); }

  void SetCaption(const String& caption) { onCaptionChanged.Invoke(caption); }
  void SetCollected(bool collected) { onCollectedChanged.Invoke(collected); }
  void SetNotDone(bool notDone) { onNotDone.Invoke(notDone); }
  void SetDoneAndNotCollected(bool waits) { onDoneAndNotCollected.Invoke(waits); }
  Handle<RewardUI> GetReward() const { return reward; }
  /// Takes the place of whatever `descriptionRoot` held.
  void SetReward(Handle<RewardUI> widget);

  SignalString onCaptionChanged;
  SignalBool onCollectedChanged;
  SignalBool onNotDone;
  SignalBool onDoneAndNotCollected;
  Handle<SceneObject> descriptionRoot;
  Callback<Handle<DailyTaskItemUI>> onClick;
  Ref<DailyTaskInfo> dailyTaskInfo;

 private:
  Handle<RewardUI> reward;
};

/// The day's three tasks. Taking a reward shows it at once as taken, and in a window once the lobby has granted it.
class DailyTasksUI : public Component {
 public:
  void SetItems(const DailyTasksService::Tasks& tasks);
  Handle<DailyTaskItemUI> CreateItemUI(const Ref<DailyTaskInfo>& task);
  static void SetDoneAndCollected(DailyTaskItemUI& row, const DailyTaskInfo& task);
  void OnButtonTakeClick(Handle<DailyTaskItemUI> row);
  void ShowReward(const Ref<RewardInfo>& reward);
  Task<> HideAsync();
  void Hide() { sceneObject->Hide(); }

  LString rewardCaptionText;
  Handle<DailyTaskItemUI> itemTemplate;
  Handle<SceneObject> itemsRoot;
  Ref<RewardUIFactory> rewardBuilder;
  Ref<ui::TextProcessor> taskTextProcessor;
  /// A window of a scene, or a template to copy.
  Handle<ui::ModalWindow> modalWindow;
  Handle<RewardUIView> rewardUiView;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnTasksChanged(const DailyTasksService::Tasks& tasks);
  void OnClaimed(const Ref<DailyTaskInfo>& task, const NetworkReply<RewardData>& reply);

  Handle<ui::ModalWindow> usedModalWindow;
  bool ignoreUpdates = false;
  Subscriptions subscriptions;
};

}  // namespace tarvil::metagame
