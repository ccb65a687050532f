#pragma once

#include "social/groups/model/group_network.h"
#include "social/membership/requests_scroller_item.h"

namespace tarvil::social {

class GroupMemberRequestsItem : public RequestsScrollerItem<GroupInviteData> {
 private:
  Answers OpenAnswers() const override;
  Direction WhoAsked() const override;
};

/// The requests and invitations of the player's own group, fetched when it is shown and after each answer.
class GroupMemberRequestsTab : public Component, public IMemberRequestsListener<GroupInviteData> {
 public:
  void OnUpdateList();
  void OnAcceptInvite(const Ref<GroupInviteData>& invite) override;
  void OnDeclineInvite(const Ref<GroupInviteData>& invite) override;

  Handle<GroupNetwork> network;
  Handle<ui::TableUI> memberRequestsScroller;
  Handle<GroupMemberRequestsItem> itemTemplate;

 private:
  void OnEnable() override;
  void Fill(const List<Ref<GroupInviteData>>& invites);
  GroupNetworkServer::Done RefreshAndReport(const String& analyticsEvent);
};

}  // namespace tarvil::social
