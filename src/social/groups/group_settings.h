#pragma once

#include "social/groups/model/group_network.h"
#include "social/membership/membership_settings.h"
#include "social/selection/enum_select.h"

namespace tarvil::social {

/// A group's settings, which its leader can save.
class GroupSettings : public MembershipSettings {
 public:
  void SetInfo(const Ref<GroupInfoData>& group);
  void OnPressButtonSave();
  /// The saved group comes back as a push, so there is nothing to take over.
  void UpdateGroupInfoFromSave() {}

  Handle<GroupNetwork> groupNetwork;
  Handle<InputField> groupName;
  Handle<GroupModeSelect> groupType;

 private:
  void OnSaveReply(const NetworkReply<NoReply>& reply) { FinishSave(reply.error, "save_edit_group"); }
};

}  // namespace tarvil::social
