#pragma once

#include "network/records/player/cards.h"

namespace tarvil::social {

/// A whole-number stat of the signed-in player; 0 when it, or the account, is absent.
int32_t OwnStat(const String& name);
/// The users other than the signed-in player, without absent cards.
List<Ref<ShortUserInfo>> RemoveCurrentUserFromEnumerable(const List<Ref<ShortUserInfo>>& users);

}  // namespace tarvil::social
