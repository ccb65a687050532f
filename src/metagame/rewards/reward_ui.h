#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "metagame/rewards/model/reward_info.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::metagame {

using UniPropertyRewardInfo = ui::UniProperty<Ref<RewardInfo>>;
using UniEventRewardInfo = ui::UniEvent<Ref<RewardInfo>>;

/// A widget that shows rewards of one product type.
class RewardUI : public Component {
 public:
  virtual ProductType GetType() const = 0;
  virtual void Set(const Ref<RewardInfo>& reward) = 0;
  void SetForegroundColor(Color color) { onForegroundColorChanged.Invoke(color); }

  SignalColor onForegroundColorChanged;
};

/// Chooses the widget for a reward.
class RewardUIFactory : public Asset {
 public:
  Handle<RewardUI> GetTemplateForReward(const Ref<RewardInfo>& reward) const;

  Handle<RewardUI> defaultRewardTemplate;
  List<Handle<RewardUI>> rewardTemplates;
  bool forceDefault = false;
};

/// Shows any reward, with a pooled widget of the right kind in place of all its children.
class RewardUIView : public Component {
 public:
  void SetReward(const Ref<RewardInfo>& reward);
  Color GetForegroundColor() const { return foregroundColor; }
  void SetForegroundColor(Color color);

  Ref<RewardUIFactory> factory;
  /// Unset for the view's own object.
  Handle<SceneObject> root;

 private:
  Color foregroundColor{1, 1, 1, 1};
  Handle<RewardUI> rewardUi;
};

}  // namespace tarvil::metagame
