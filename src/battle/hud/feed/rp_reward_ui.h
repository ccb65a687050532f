#pragma once

#include "engine/base/core/event.h"
#include "engine/scene/component.h"
#include "ui/bindings/card_views.h"

namespace tarvil::battle {

/// Announces the battle points that the server awards, each as a term with the variable "$rp".
class RpRewardUI : public Component {
 public:
  void AddRp(const String& key, int32_t points);

  ui::UniEventLocalizePack onTextAdded;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
