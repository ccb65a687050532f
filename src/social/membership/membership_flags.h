#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

/// Tells its bindings whether the player belongs somewhere: on its first frame, then every `delayUpdate` seconds.
class MembershipFlag : public Component {
 public:
  ui::UniEventBool OnEnableIfInGroup;
  float delayUpdate = 1;

 private:
  /// No answer while the service is missing.
  virtual std::optional<bool> Belongs() const = 0;
  void OnEnable() final { currentTime = 0; }
  void OnUpdate() final;

  float currentTime = 0;
};

class EnableIfInGroup : public MembershipFlag {
 public:
  int32_t minMembersInGroup = 1;

 private:
  std::optional<bool> Belongs() const override;
};

class EnableIfInClan : public MembershipFlag {
 private:
  std::optional<bool> Belongs() const override;
};

}  // namespace tarvil::social
