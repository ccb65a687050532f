#pragma once

#include "engine/scene/component.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

/// Offers a gift only to a friend.
class GiftButton : public Component {
 public:
  void SetPlayerUuid(const String& uuid);
  void Refresh();

  ui::UniEventBool OnEnableGift;
  ui::UniEventString OnPlayerGiftUuid;
  String playerUuid;
};

}  // namespace tarvil::social
