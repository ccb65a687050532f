#pragma once

#include "network/commands/network_reply.h"
#include "social/groups/group_widgets.h"
#include "social/membership/membership_page.h"

namespace tarvil::social {

/// The group page: it hands the group to show to its widgets.
class GroupMainTab : public MembershipPage {
 public:
  /// The group to show in place of the player's own.
  static inline String groupUid;

  void SetForce(const String& uuid);
  void Reset() { groupUid = nullptr; }

  void UpdateInfo() override;
  /// Shows that group whichever is in focus, so the player's own takes over when it changes.
  void UpdateGroupInfo(Ref<GroupInfoData> group);
  /// True puts the offer to create or join in the content's place.
  void SwitchContent(bool showOffer);
  void PressWindowJoin() override;
  void PressWindowCreate() override;

  SignalGroupInfoData updateEventGroupInfoData;

 private:
  void OnEnable() override;
  void OnGroupInFocus(const NetworkReply<GroupInfoData>& reply);
};

}  // namespace tarvil::social
