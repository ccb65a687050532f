#pragma once

#include "social/membership/requests_scroller_item.h"

namespace tarvil::social {

class ClanRequestItem : public RequestsScrollerItem<ClanInviteData> {
 private:
  Answers OpenAnswers() const override;
  Direction WhoAsked() const override;
};

/// The requests and invitations of the player's own clan. An answered one stays until a push takes it away.
class ClanRequestTab : public Component, public IMemberRequestsListener<ClanInviteData> {
 public:
  void OnAcceptInvite(const Ref<ClanInviteData>& invite) override;
  void OnDeclineInvite(const Ref<ClanInviteData>& invite) override;

  Handle<ui::TableUI> memberRequestsScroller;
  Handle<ClanRequestItem> itemTemplate;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Fill();

  Subscriptions subscriptions;
};

}  // namespace tarvil::social
