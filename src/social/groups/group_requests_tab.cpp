/*
 * Lists the pending invites of the player's group and sends the answers to them. Each row works
 * out from two approval flags who asked and which answers are open. The tab fetches the list,
 * takes the answers as the rows' listener, and fetches again once an answer is done.
 */
#include "social/groups/group_requests_tab.h"

#include "core/analytics/analytics_service.h"
#include "social/groups/model/group_service.h"

namespace tarvil::social {

TARVIL_REFLECT(GroupMemberRequestsItem, RequestRow) {}

TARVIL_REFLECT(GroupMemberRequestsTab, Component) {
  TARVIL_FIELDS(network, memberRequestsScroller, itemTemplate);
  TARVIL_METHODS(OnUpdateList);
}

RequestRow::Answers GroupMemberRequestsItem::OpenAnswers() const {
  // Just one side has approved a pending invite. If it was the user, the leader can accept or
  // decline; if it was the leader, the invitation can be cancelled. Equal flags leave nothing to
  // answer.
  if (!Groups().ImLeaderInGroup() || Value->approvedByLeader == Value->approvedByUser) return Answers::None;
  return Value->approvedByUser ? Answers::AcceptOrDecline : Answers::Cancel;
}

RequestRow::Direction GroupMemberRequestsItem::WhoAsked() const {
  if (Value->approvedByLeader == Value->approvedByUser) return Direction::Unknown;
  return Value->approvedByUser ? Direction::AsksToJoin : Direction::Invited;
}

void GroupMemberRequestsTab::OnEnable() {
  // Cleared before the connection check, so that old rows do not stay when no new list can be
  // fetched.
  memberRequestsScroller->ClearTable();
  if (network->Network->InConnectToLobbyServer()) OnUpdateList();
}

void GroupMemberRequestsTab::OnUpdateList() { network->Network->InvitesGroup({this, &GroupMemberRequestsTab::Fill}); }

void GroupMemberRequestsTab::Fill(const List<Ref<GroupInviteData>>& invites) {
  FillRequestsTable(*memberRequestsScroller, itemTemplate, invites, this);
}

void GroupMemberRequestsTab::OnAcceptInvite(const Ref<GroupInviteData>& invite) {
  network->Network->InvitesAccept(invite->user->uuid, RefreshAndReport("accept_user_to_group"));
}

void GroupMemberRequestsTab::OnDeclineInvite(const Ref<GroupInviteData>& invite) {
  network->Network->InvitesDecline(invite->user->uuid, RefreshAndReport("decline_user_to_group"));
}

GroupNetworkServer::Done GroupMemberRequestsTab::RefreshAndReport(const String& analyticsEvent) {
  return {this, [this, analyticsEvent] {
            OnUpdateList();
            Analytics().SendStringEvent(analyticsEvent);
          }};
}

}  // namespace tarvil::social
