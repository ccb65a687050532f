#pragma once

#include "core/localization/localization.h"
#include "metagame/daily/model/daily_services.h"
#include "metagame/rewards/reward_ui.h"
#include "ui/windows/modal_window.h"

namespace tarvil::metagame {

/// Tells the player, once, that the daily task of a location has been completed.
class LocationTaskCompleteUI : public Component {
 public:
  /// Does not wait for the window to close.
  Task<> TryShowAsync(String location);
  static bool NeedShow(const Ref<LocationTaskInfo>& task) { return task && !task->seen && task->data->isComplete; }

  Handle<ui::ModalWindow> modalWindow;
  Handle<SceneObject> rewardRoot;
  Ref<RewardUIFactory> rewardUiBuilder;
  LString caption;
  ui::UniEventString onTaskIdChange;
  ui::UniEventBool onNeedShow;
};

}  // namespace tarvil::metagame
