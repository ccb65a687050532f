/*
 * Lists the open requests and invitations of the player's clan and sends the answers to the
 * server. The rows come from the clan service's table, and the tab redraws them whenever that
 * table changes. Which buttons a row offers depends on the player's role and on who asked.
 */
#include "social/clans/clan_request_tab.h"

#include "core/analytics/analytics_service.h"
#include "network/protocol/clan_api.h"
#include "social/clans/model/clan_service.h"
#include "social/membership/page_actions.h"

namespace tarvil::social {

using ClientApi::clanApi::invite_user_to_clan_response;

TARVIL_REFLECT(ClanRequestItem, RequestRow) {}
TARVIL_RECORD(ClanRequestTab, Component, memberRequestsScroller, itemTemplate)

RequestRow::Answers ClanRequestItem::OpenAnswers() const {
  // The role comes from the member table, so a commander too gets no buttons until the members
  // have arrived.
  if (!Clans().ImLeaderInClan("")) return Answers::None;
  return Value->type == ClanInviteType::user_to_clan ? Answers::AcceptOrDecline : Answers::Cancel;
}

RequestRow::Direction ClanRequestItem::WhoAsked() const {
  return Value->type == ClanInviteType::user_to_clan ? Direction::AsksToJoin : Direction::Invited;
}

void ClanRequestTab::OnEnable() {
  subscriptions += Clans().OnUpdateInvitesList.Subscribe(this, &ClanRequestTab::Fill);
  // Changes made while the tab was hidden raised no call here, so it catches up now.
  Fill();
}

void ClanRequestTab::Fill() {
  FillRequestsTable(*memberRequestsScroller, itemTemplate, Clans().ClanInvitesList.Copy(), this);
}

void ClanRequestTab::OnAcceptInvite(const Ref<ClanInviteData>& invite) {
  Network().Send(invite_user_to_clan_response, {.userUuid = invite->user->uuid, .accept = true});
  // Logged as soon as the request is sent, without waiting for a reply.
  Analytics().SendStringEvent("accept_user_to_clan");
}

void ClanRequestTab::OnDeclineInvite(const Ref<ClanInviteData>& invite) {
  Network().Send(invite_user_to_clan_response, {.userUuid = invite->user->uuid, .accept = false},
                 ReportSuccess("decline_user_to_clan"));
}

}  // namespace tarvil::social
