#pragma once

#include "engine/assets/asset.h"
#include "engine/async/task.h"
#include "engine/scene/signal.h"
#include "engine/ui/text/text.h"
#include "social/groups/model/group_network.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

using SignalGroupInfoData = Signal<Ref<GroupInfoData>>;
using UniPropertyGroupInfoData = ui::UniProperty<Ref<GroupInfoData>>;

/// Tells its bindings whether the player leads the group.
class GroupImLeader : public Component {
 public:
  void SetInfo(const Ref<GroupInfoData>& group);

  Handle<GroupNetwork> groupNetwork;
  ui::UniEventBool OnImLeader;
};

/// Shows a group's fields, and how many of its places are taken.
class GroupInfoDescriptions : public Component {
 public:
  Task<> SetInfo(Ref<GroupInfoData> group);

  UniPropertyGroupInfoData infoData;
  Handle<Text> countMembersAndMax;
};

/// Passes on the changes of the player's group, while that is the one it was given.
class GroupInfoUpdate : public Component {
 public:
  void SetInfo(const Ref<GroupInfoData>& group) { groupCurrent = group; }

  SignalGroupInfoData updateEventGroupInfoData;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnOwnGroupChanged(const Ref<GroupInfoData>& group);

  Ref<GroupInfoData> groupCurrent;
  Subscriptions subscriptions;
};

/// Fetches a group for its bindings, which get an absent one after an error.
class QueryGroupInfo : public Component {
 public:
  void Query(const String& groupUuid);

  SignalGroupInfoData updateEventGroupInfoData;
};

/// Opens the chat on the group's channel.
class GroupOpenChatGroup : public Component {
 public:
  void OpenSceneGroupChat();

  SceneReference chatScene;
};

class GroupInfoUniProperty : public Component {};

}  // namespace tarvil::social
