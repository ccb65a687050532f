#pragma once

#include "engine/scene/component.h"
#include "network/records/social/clans.h"
#include "network/records/social/groups.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

/// Shows one of two marks. Either may be unset.
class OnlineIndicator : public Component {
 public:
  bool IsOnline() const { return onlineIcon && onlineIcon->IsActiveSelf(); }
  void SetOnline(bool isOnline);

  Handle<SceneObject> onlineIcon;
  Handle<SceneObject> offlineIcon;
};

/// Counts the players of a list who are online. An absent list raises nothing.
class UniOnlineCounter : public Component {
 public:
  void Set(List<Ref<ShortUserInfo>> users);
  void Set(List<Ref<ClanMemberData>> members);
  void Set(List<Ref<GroupMemberData>> members);

  ui::UniEventInt OnlineCounter;
};

}  // namespace tarvil::social
