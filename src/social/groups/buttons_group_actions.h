#pragma once

#include "core/localization/localization.h"
#include "engine/async/cancellation.h"
#include "engine/scene/signal.h"
#include "social/groups/model/group_network.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

/// Shows the one button that fits how the player stands to a group.
class ButtonsGroupActions : public Component {
 public:
  void SetInfo(Ref<GroupInfoData> group);

  void JoinToGroup();
  /// Withdraws the player's request, or declines the group's invitation.
  void PressStopInviteButton();
  void PressLeaveGroup() { AskToLeave(textLeaveGroup, "leave_from_group"); }
  /// A leader dissolves the group by leaving it.
  void PressDissolveGroup() { AskToLeave(textDissolveGroup, "dissolve_group"); }

  Handle<GroupNetwork> groupNetwork;
  Handle<SceneObject> join;
  Handle<SceneObject> leave;
  Handle<SceneObject> dissolve;
  Handle<SceneObject> stopInviteButton;
  /// Whether the group is the player's, for buttons that only its members get.
  SignalBool onOwnGroup;
  LString textLeaveGroup;
  LString textDissolveGroup;
  /// Why the join button cannot be pressed, or empty when it can or is not shown.
  ui::UniEventString onJoinRefused;

 private:
  Task<> ShowForOutsider(CancellationToken rebuild);
  void ShowOnly(const Handle<SceneObject>& shown) const;
  ReplyCallback<NoReply> ReportAndRedraw(const String& analyticsEvent);
  static void AskToLeave(const String& question, const String& analyticsEvent);

  Ref<GroupInfoData> info;
  CancellationSource latestRebuild;
};

}  // namespace tarvil::social
