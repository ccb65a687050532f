/*
 * Picks which of the join, leave, dissolve and stop-invite buttons to show for a group, and sends
 * the command behind a press. SetInfo settles the player's own group at once. For a player in no
 * group it hides the buttons and leaves the choice to ShowForOutsider, which needs the invites
 * from the server. After a join or a stopped invite, the reply runs SetInfo again on the
 * remembered group.
 */
#include "social/groups/buttons_group_actions.h"

#include "core/server_data/preload_server_constants_service.h"
#include "core/services/services.h"
#include "social/groups/model/group_service.h"
#include "social/membership/page_actions.h"

namespace tarvil::social {

namespace api = ClientApi::groupApi;

TARVIL_REFLECT(ButtonsGroupActions, Component) {
  TARVIL_FIELDS(groupNetwork, join, leave, dissolve, stopInviteButton, onOwnGroup, textLeaveGroup, textDissolveGroup,
                onJoinRefused);
  TARVIL_METHODS(SetInfo, JoinToGroup, PressStopInviteButton, PressLeaveGroup, PressDissolveGroup);
}

namespace {

bool HasRoom(const GroupInfoData& group) {
  // Without the server constants the limit is unknown, and the group counts as full. With
  // groupMaxSize 5, a group of 4 has room and one of 5 has none.
  const auto config = Services::Get<PreloadServerConstantsService>()->ModelConfig;
  return config && group.CountMembers() < config->groupMaxSize;
}

}  // namespace

void ButtonsGroupActions::SetInfo(Ref<GroupInfoData> group) {
  if (!group) return;
  info = group;
  // Done before the branches, so that an invite lookup still running for the previous group cannot
  // change the buttons chosen now.
  const CancellationToken rebuild = latestRebuild.Restart();
  const bool isOwn = Groups().IsMyGroup(group->uuid);
  onOwnGroup.Invoke(isOwn);
  // The leader gets dissolve, and other members get leave.
  if (isOwn) return ShowOnly(groupNetwork->ImLeaderOf(*group) ? dissolve : leave);
  ShowOnly(nullptr);
  if (!Groups().IsInGroup()) ShowForOutsider(rebuild);
}

Task<> ButtonsGroupActions::ShowForOutsider(CancellationToken rebuild) {
  const Ref<GroupInvitesMyData> invites = co_await Groups().GetListInvitesFromServer();
  if (!invites || rebuild.IsCancelled()) co_return;
  const auto isPending = [this](const Ref<GroupInviteData>& invite) {
    return invite && invite->group && invite->group->uuid == info->uuid;
  };
  // A pending invite or request comes before joining, even when the group has room. A full group
  // with nothing pending keeps its buttons hidden.
  if (invites->list.Any(isPending)) {
    ShowOnly(stopInviteButton);
  } else if (HasRoom(*info)) {
    ShowOnly(join);
  }
}

void ButtonsGroupActions::ShowOnly(const Handle<SceneObject>& shown) const {
  // A null argument hides the four of them.
  for (const auto& button : {join, leave, dissolve, stopInviteButton}) button->SetActive(button == shown);
  const bool offersJoin = shown && shown == join;
  onJoinRefused.Invoke(offersJoin ? JoinRefusal(info->mode == GroupMode::closed, info->minLevel) : String());
}

void ButtonsGroupActions::JoinToGroup() {
  Network().SendWithBlocking(api::join, {.groupUUID = info->uuid}, ReportAndRedraw("join_to_group"));
}

void ButtonsGroupActions::PressStopInviteButton() {
  Network().SendWithBlocking(api::invites_group_my_decline, {.groupUUID = info->uuid},
                             ReportAndRedraw("my_decline_group"));
}

ReplyCallback<NoReply> ButtonsGroupActions::ReportAndRedraw(const String& analyticsEvent) {
  return {this, [this, report = ReportSuccess(analyticsEvent)](const NetworkReply<NoReply>& reply) {
            report(reply);
            // Redraws after a failed reply as well, since the buttons depend on the state of the
            // group and not on the answer.
            SetInfo(info);
          }};
}

void ButtonsGroupActions::AskToLeave(const String& question, const String& analyticsEvent) {
  AskToConfirm(question, [analyticsEvent] {
    Network().SendWithBlocking(api::group_leave, {},
                               [report = ReportSuccess(analyticsEvent)](const NetworkReply<NoReply>& reply) {
                                 report(reply);
                                 // The lobby may hold the player in no group, or in another state of it.
                                 if (reply.HasError()) Groups().RecheckMyGroup();
                               });
  });
}

}  // namespace tarvil::social
