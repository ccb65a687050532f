#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/bindings/uni_event.h"
#include "ui/formatters/text_processors.h"

namespace tarvil::battle {

/// Announces the battle points that the server awards, each as a term with the variable "$rp".
class RpRewardUI : public Component {
 public:
  void AddRp(const String& key, int32_t points);

  ui::UniEvent<ui::LocalizePack> onTextAdded;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
