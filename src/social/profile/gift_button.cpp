#include "social/profile/gift_button.h"

#include "engine/reflect/reflect.h"
#include "social/friends/model/friends_service.h"

namespace tarvil::social {

TARVIL_REFLECT(GiftButton, Component) {
  TARVIL_FIELDS(OnEnableGift, OnPlayerGiftUuid, playerUuid);
  TARVIL_METHODS(SetPlayerUuid, Refresh);
}

void GiftButton::SetPlayerUuid(const String& uuid) {
  playerUuid = uuid;
  Refresh();
}

void GiftButton::Refresh() {
  // Anyone else loses the button, so that a gift never goes to the friend who was shown before.
  if (playerUuid.empty() || !Friends().IsFriendUserUUID(playerUuid)) return OnEnableGift.Invoke(false);
  OnPlayerGiftUuid.Invoke(playerUuid);
  OnEnableGift.Invoke(true);
}

}  // namespace tarvil::social
