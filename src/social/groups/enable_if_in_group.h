#pragma once

#include "engine/scene/component.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

/// Tells its bindings, every `delayUpdate` seconds, whether the player's group is large enough.
class EnableIfInGroup : public Component {
 public:
  ui::UniEventBool OnEnableIfInGroup;
  int32_t minMembersInGroup = 1;
  float delayUpdate = 1;

 private:
  void OnEnable() override { currentTime = 0; }
  void OnUpdate() override;

  float currentTime = 0;
};

}  // namespace tarvil::social
