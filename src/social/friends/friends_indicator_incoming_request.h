#pragma once

#include "engine/base/core/event.h"
#include "engine/ui/graphics/image.h"

namespace tarvil::social {

/// Lit while a friendship request waits for the player's answer.
class FriendsIndicatorIncomingRequest : public Component {
 public:
  Handle<Image> imageIndicator;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Refresh();

  Subscriptions subscriptions;
};

}  // namespace tarvil::social
