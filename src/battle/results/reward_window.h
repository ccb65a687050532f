#pragma once

#include <optional>

#include "metagame/rewards/reward_ui.h"
#include "ui/bindings/card_views.h"
#include "ui/windows/modal_window.h"

namespace tarvil::battle {

/// What a reward popup holds, for the rewards of one source.
class RewardEntryUi : public Component {
 public:
  /// An entry without a reward shows as one of type "none".
  void Set(const Ref<RewardEntryData>& entry);

  /// The name of a `RewardSourceType`.
  String source;
  bool showCaption = true;
  Handle<metagame::RewardUIView> rewardUiView;
  ui::UniEventBoolBi onHaveReward;
  /// These two are raised only for an entry that has the value.
  ui::UniEventInt onPosition;
  ui::UniEventShortUserInfo onUser;
};

/// Chooses a popup's content by where the reward came from.
class UserRewardFactory : public Asset {
 public:
  Handle<RewardEntryUi> GetTemplateForReward(const Ref<RewardEntryData>& entry) const;

  Handle<RewardEntryUi> defaultRewardTemplate;
  List<Handle<RewardEntryUi>> rewardTemplates;
  bool forceDefault = false;
};

/// The popup for one pending reward. Closing it, in whatever way, accepts the reward.
class RewardWindow : public Component {
 public:
  /// Ends when the window has closed. A popup that is still open gives way, and its reward is accepted.
  Task<> ShowAsync(Ref<RewardEntryData> entry);
  void SetCaption(const String& text);
  void OnButtonAcceptClick();

  /// One in a scene, or a template.
  Handle<ui::ModalWindow> modalWindow;
  Ref<UserRewardFactory> userRewardFactory;
  ui::UniEventString onRewardSourceChanged;

 private:
  Task<> PrepareWindow();
  Task<> BeginPopup();
  void Fill(const Ref<RewardEntryData>& entry);

  Handle<ui::ModalWindow> window;
  /// Completed to end the latest popup.
  std::optional<TaskSource<>> closing;
};

}  // namespace tarvil::battle
