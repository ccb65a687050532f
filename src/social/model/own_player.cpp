/*
 * Reads the signed-in player's stats and filters that player out of user lists.
 */
#include "social/model/own_player.h"

#include "core/game_state/game_info.h"

namespace tarvil::social {

int32_t OwnStat(const String& name) {
  const auto& account = GameInfo::Get().AccountInfo;
  return account && account->stats ? account->stats->GetInt(name).value_or(0) : 0;
}

List<Ref<ShortUserInfo>> RemoveCurrentUserFromEnumerable(const List<Ref<ShortUserInfo>>& users) {
  const String own = OwnUuid();
  // With no own uuid to compare, everyone stays and only absent cards are dropped.
  return users.Where([&](const Ref<ShortUserInfo>& user) { return user && (own.empty() || user->uuid != own); });
}

}  // namespace tarvil::social
