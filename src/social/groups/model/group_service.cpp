/*
 * Keeps the player's group and account as the lobby last pushed them, and tells listeners of each
 * change. Server events and account updates enter through the handlers bound in OnCreate; these
 * store the new state first and raise events after, so a listener can read the service itself. A
 * personal invitation takes another path: it opens a question whose answer goes back to the lobby.
 */
#include "social/groups/model/group_service.h"

#include "core/game_state/update_events_from_server.h"
#include "core/localization/localization.h"
#include "core/services/services.h"
#include "engine/base/text/format.h"
#include "network/client/network_controller.h"
#include "network/protocol/group_api.h"
#include "ui/service/ui_service.h"

namespace tarvil::social {

TARVIL_REFLECT(GroupService, Component) {}

namespace {

/// True when that changed the card.
bool ApplyOnline(const Ref<ShortUserInfo>& user, const UserOnlineData& change) {
  // The exchange stores the new state and returns the old one, so a push that repeats the known
  // state gives false.
  return user && user->uuid == change.uuid && std::exchange(user->online, change.online) != change.online;
}

bool AwaitsAnswerOf(const String& userUuid, const Ref<GroupInviteGroupReply>& invitations) {
  if (!invitations) return false;
  const auto found = invitations->list.Find(
      [&](const Ref<GroupInviteData>& entry) { return entry && entry->user && entry->user->uuid == userUuid; });
  // Approved by the leader but not by the user gives true. A player's own request, approved only
  // by the user, gives false, and so does an invitation that both have approved.
  return found && found->approvedByLeader && !found->approvedByUser;
}

}  // namespace

GroupService& Groups() { return *Services::Get<GroupService>(); }

void GroupService::OnCreate() {
  // The list is kept because OnDestroy must remove these same listeners.
  events = {EventGroupInfo::Make({this, &GroupService::OnHandleUpdateGroupInfo}),
            EventGroupInvitationPersonal::Make({this, &GroupService::OnEventGroupInvitationPersonal}),
            EventOnline::Make({this, &GroupService::OnEventOnline})};
  Network().AddEventListeners(events);
  UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &GroupService::OnAccountInfoUpdate);
}

void GroupService::OnDestroy() { Network().RemoveEventListeners(events); }

// False until both the group and the account have arrived.
bool GroupService::ImLeaderInGroup() const {
  return MyGroupInfoData && MyGroupInfoData->leader && AccountInfo &&
         MyGroupInfoData->leader->uuid == AccountInfo->yourUUID;
}

void GroupService::IsInviteSendToUuid(Callback<bool> onAnswer, const String& userUuid) {
  Network().Send(ClientApi::groupApi::invites_group,
                 [onAnswer, userUuid](const NetworkReply<GroupInviteGroupReply>& reply) {
                   onAnswer(AwaitsAnswerOf(userUuid, reply.data));
                 });
}

Task<Ref<GroupInvitesMyData>> GroupService::GetListInvitesFromServer(Callback<Ref<GroupInvitesMyData>> onReply) {
  const auto reply = co_await Network().SendAsync(ClientApi::groupApi::group_invites_my);
  // The callback runs before an awaiting caller resumes with the same data.
  onReply(reply.data);
  co_return reply.data;
}

void GroupService::OnHandleUpdateGroupInfo(const Ref<OwnGroupData>& push) {
  // An absent push and a push without a group both mean that the player is in no group.
  MyGroupInfoData = push ? push->group : nullptr;
  RaiseGroupChanged();
}

void GroupService::OnAccountInfoUpdate(const Ref<network::AccountInfo>& account) {
  AccountInfo = account;
  OnUpdateAccountInfo.Invoke(account);
  RaiseUpdateInfo();
}

void GroupService::OnEventOnline(const Ref<UserOnlineData>& change) {
  if (!MyGroupInfoData) return;
  bool changed = ApplyOnline(MyGroupInfoData->leader, *change);
  // `|=` evaluates its right side even when `changed` is already true, so each member's card is
  // updated; a short-circuiting `||` would stop at the first change.
  for (const auto& member : MyGroupInfoData->participants) changed |= member && ApplyOnline(member->user, *change);
  if (changed) RaiseGroupChanged();
}

void GroupService::OnEventGroupInvitationPersonal(const Ref<GroupInviteData>& invitation) {
  if (!invitation->approvedByUser && invitation->group) AskToJoin(*invitation->group);
  RaiseUpdateInfo();
}

void GroupService::AskToJoin(const GroupInfoData& group) {
  const auto dialog = ui::Ui().GetModalQuestionWindow();
  dialog->ShowDialog(Format(Localization::GetGroupClan("you_invite_to_group"), group.name), ui::WindowButton::No,
                     ui::WindowButton::Yes);
  dialog->HideButtonClose(false);
  // The uuid is copied because the press comes later, when `group` may be gone. Left is No and
  // declines, right is Yes and accepts.
  dialog->OnPressLeft = {this, [this, uuid = group.uuid] { AnswerInvitation(uuid, false); }};
  dialog->OnPressRight = {this, [this, uuid = group.uuid] { AnswerInvitation(uuid, true); }};
  dialog->OnPressCenter = dialog->OnPressClose = nullptr;
}

// Does not touch the stored group; a new one arrives through OnHandleUpdateGroupInfo.
void GroupService::AnswerInvitation(const String& groupUuid, bool accept) {
  using namespace ClientApi::groupApi;
  Network().SendWithBlocking(accept ? invites_group_my_accept : invites_group_my_decline, {.groupUUID = groupUuid},
                             {this, &GroupService::RaiseUpdateInfo});
}

void GroupService::RaiseGroupChanged() {
  OnUpdateGroupInfo.Invoke(MyGroupInfoData);
  RaiseUpdateInfo();
}

}  // namespace tarvil::social
