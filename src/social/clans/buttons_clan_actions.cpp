/*
 * Chooses at most one action button for a clan from the player's membership and pending
 * invitations, and sends the request behind it. SetInfo must have stored a clan before a button is
 * pressed, because the requests take the uuid from it.
 */
#include "social/clans/buttons_clan_actions.h"

#include "core/analytics/analytics_service.h"
#include "network/protocol/clan_api.h"
#include "social/clans/model/clan_service.h"
#include "social/membership/page_actions.h"

namespace tarvil::social {

namespace api = ClientApi::clanApi;

TARVIL_REFLECT(ButtonsClanActions, Component) {
  TARVIL_FIELDS(joinButton, leaveButton, dissolveButton, stopInviteButton, rejectInviteButton, textLeaveClan,
                textDissolveClan, onJoinRefused);
  TARVIL_METHODS(SetInfo, PressJoinClan, PressStopInvite, PressRejectInvite, PressLeaveClan, PressDissolveClan);
}

void ButtonsClanActions::SetInfo(const Ref<ClanData>& clan) {
  if (!clan) return;
  info = clan;
  const Handle<SceneObject> fitting = FittingButton();
  for (const auto& button : {joinButton, leaveButton, dissolveButton, stopInviteButton, rejectInviteButton}) {
    // When no button fits, the handle is null and all five are hidden.
    button->SetActive(button == fitting);
  }
  const bool offersJoin = fitting && fitting == joinButton;
  onJoinRefused.Invoke(offersJoin ? JoinRefusal(info->entryType == ClanEntryType::closed, info->minRank) : String());
}

Handle<SceneObject> ButtonsClanActions::FittingButton() const {
  const ClanService& clans = Clans();
  if (clans.IsMyClan(info->uuid)) return clans.ImLeaderInClan(info->uuid) ? dissolveButton : leaveButton;
  // A member of another clan gets no button, nor does anybody looking at a full clan, say 30 of
  // 30, even with an invitation pending.
  if (clans.ClanInfo.ClanData || info->currentMemberCount >= info->maxMemberCount) return nullptr;
  // If invitations are pending in both directions, rejecting the clan's comes before withdrawing
  // the player's own.
  if (clans.IsSendInviteToClan(info->uuid, ClanInviteType::clan_to_user)) return rejectInviteButton;
  return clans.IsSendInviteToClan(info->uuid, ClanInviteType::user_to_clan) ? stopInviteButton : joinButton;
}

void ButtonsClanActions::PressJoinClan() {
  Network().SendWithBlocking(api::invite_user_to_clan_send, {.clanUuid = info->uuid},
                             ReportSuccess("send_join_to_clan"));
}

void ButtonsClanActions::PressStopInvite() {
  Network().SendWithBlocking(api::invite_user_to_clan_cancel, {.clanUuid = info->uuid});
  Analytics().SendStringEvent("cancel_send_join_toClan");
}

void ButtonsClanActions::PressRejectInvite() {
  Network().SendWithBlocking(api::invite_clan_to_user_response, {.clanUuid = info->uuid, .accept = false});
}

void ButtonsClanActions::AskToLeave(const String& question, const String& analyticsEvent) {
  // The event name is copied, because the callback runs after the player has answered, when the
  // caller's string may be gone.
  AskToConfirm(question, [analyticsEvent] {
    Network().SendWithBlocking(api::leave, {});
    Analytics().SendStringEvent(analyticsEvent);
  });
}

}  // namespace tarvil::social
