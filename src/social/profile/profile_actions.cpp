/*
 * Offers the actions the local player can take on another player's profile and turns each press
 * into a network command. Some components build their buttons from a template on each rebuild,
 * while another shows one of four fixed buttons. What they show is chosen from the state of the
 * friends, group and clan services, and they subscribe to those services to redraw on a change.
 * The rows based on ProfileAboutActions also need the viewed player's record, which they fetch
 * again after a change. Late answers are checked against a cancellation token or the current uuid
 * before they touch the buttons.
 */
#include "social/profile/profile_actions.h"

#include "core/analytics/analytics_service.h"
#include "core/game_state/game_info.h"
#include "core/localization/localization.h"
#include "engine/async/waits.h"
#include "network/client/network_controller.h"
#include "network/protocol/clan_api.h"
#include "network/protocol/friends_api.h"
#include "network/protocol/group_api.h"
#include "network/protocol/user_api.h"
#include "social/clans/model/clan_service.h"
#include "social/friends/model/friends_service.h"
#include "social/groups/model/group_service.h"

namespace tarvil::social {

TARVIL_REFLECT(ProfileSocialButton, Component) {
  TARVIL_FIELDS(labelText, Term);
  TARVIL_METHODS(OnPress);
}
TARVIL_REFLECT(ProfileButtonsRow, Component) { TARVIL_FIELDS(rootButtons, buttonTemplate); }
TARVIL_REFLECT(AnotherProfileActions, ProfileButtonsRow) {
  TARVIL_FIELDS(userUuid);
  TARVIL_METHODS(UpdateButtons, UpdateButtonsDelay);
}
TARVIL_REFLECT(FriendActionButtons, Component) {
  TARVIL_FIELDS(buttonKickFriend, buttonStopInviteFriend, buttonAcceptRequestToFriend, buttonInviteFriend, userUuid);
  TARVIL_METHODS(UpdateFriendsButtons, UpdateDelay);
}
TARVIL_REFLECT(GiftButton, Component) {
  TARVIL_FIELDS(OnEnableGift, OnPlayerGiftUuid, playerUuid);
  TARVIL_METHODS(SetUUID);
}
TARVIL_REFLECT(ProfileAboutActions, ProfileButtonsRow) { TARVIL_METHODS(SetPlayerInfo, SetPlayerUUID, UpdateUserInfo); }
TARVIL_REFLECT(ProfileGroupActionButtons, ProfileAboutActions) {}
TARVIL_REFLECT(ProfileClanActionButtons, ProfileAboutActions) { TARVIL_FIELDS(waitIndicator); }

namespace {

// A clan record with an empty uuid counts as no clan, the same as a missing record; HasGroup
// treats groups alike.
bool HasClan(const UserAboutReply& about) { return about.clan && !about.clan->uuid.empty(); }
bool HasGroup(const UserAboutReply& about) { return about.group && !about.group->uuid.empty(); }

/// The player leads a group, as the group service knows it.
bool LeadsGroup() {
  const GroupService& groups = Groups();
  // Both pointers are tested before the leader check reads them. A true result therefore also
  // tells the callers that MyGroupInfoData is set, and they read it without a test of their own.
  return groups.AccountInfo && groups.MyGroupInfoData &&
         groups.MyGroupInfoData->IsLeaderGroup(groups.AccountInfo->yourUUID);
}

}  // namespace

void ProfileSocialButton::SetInfo(const String& termGroupLocalization,
                                  Callback<Handle<ProfileSocialButton>> OnPressButton) {
  // The callback has to be stored before the button can be pressed, since OnPress calls it
  // directly.
  _OnPressButton = std::move(OnPressButton);
  Term = termGroupLocalization;
  if (labelText) labelText->SetText(Localization::GetProfile(Term));
}

void ProfileButtonsRow::RemoveButtons() {
  // Restarting comes first, even when there is no root, so a pending invite question is cancelled
  // whenever the row is cleared. A caller that wants a token for a new question must take it after
  // this call, or the token is cancelled at once.
  rebuild.Restart();
  if (!rootButtons) return;
  for (const Handle<SceneObject>& child : rootButtons->Children()) {
    // Only the buttons made from the template are destroyed. The template may itself sit under the
    // root and must survive for the next AddButtonWith, and children of other kinds stay.
    const auto button = child->GetComponent<ProfileSocialButton>();
    if (button && button != buttonTemplate) child->DestroyNow();
  }
}

void ProfileButtonsRow::AddButtonWith(const char* term, Callback<Handle<ProfileSocialButton>> press) {
  const Handle<ProfileSocialButton> button = Instantiate(buttonTemplate, rootButtons);
  button->sceneObject->name = term;
  // The copy is switched on explicitly, so the template can be kept inactive in the scene.
  button->sceneObject->SetActive(true);
  button->SetInfo(term, std::move(press));
  // The group row's Press hides the whole root while its command runs. Adding a button is what
  // brings the root back, as RemoveButtons leaves its active state alone.
  rootButtons->SetActive(true);
}

// The friendship and group rows

void AnotherProfileActions::OnEnable() {
  // Enabling only subscribes and draws nothing by itself; the buttons change with the next
  // UpdateButtons call or service update. OnDisable clears both subscriptions, so enabling again
  // does not double them.
  subscriptions += Groups().OnUpdateInfo.Subscribe(this, [this](const auto&) { Rebuild(); });
  subscriptions += Friends().OnUpdateInfo.Subscribe(this, [this](const auto&) { Rebuild(); });
}

// Rebuild passes userUuid itself as the argument, so `uuid` may refer to the very field that is
// assigned below. In the first branch it turns empty after the assignment and must not be read
// from there on.
void AnotherProfileActions::UpdateButtons(const String& uuid) {
  // The own profile, or none, has no actions: buttons left from another player would act on him.
  if (uuid.empty() || uuid == OwnUuid()) {
    userUuid = String();
    RemoveButtons();
    return;
  }
  if (!Groups().AccountInfo) return;
  // The press handlers read userUuid at the moment of the press, not when the button was made, so
  // it has to name the player for whom the buttons below are built.
  userUuid = uuid;
  RemoveButtons();

  // LeadsGroup has already found MyGroupInfoData set, which the membership test relies on.
  if (LeadsGroup()) {
    if (Groups().MyGroupInfoData->InMemberInGroup(uuid)) {
      AddButton("KickToGroup", &AnotherProfileActions::OnPressKickToGroup);
    } else {
      // The token belongs to the rebuild that RemoveButtons has just begun. If the profile moves
      // from player A to player B before the answer for A comes, B's RemoveButtons cancels A's
      // token and OnInviteAnswer ignores the answer.
      const CancellationToken request = rebuild.Token();
      Groups().IsInviteSendToUuid({this, [this, request](bool isInvited) { OnInviteAnswer(request, isInvited); }},
                                  uuid);
    }
  }

  // The friendship button does not wait for the invite answer. A group leader can therefore see
  // two buttons, for example KickToGroup and KickFriend, while a player who leads no group gets
  // just the friendship one.
  switch (Friends().RelationTo(uuid)) {
    case FriendRelation::Friend:
      return AddButton("KickFriend", &AnotherProfileActions::OnPressKickFriend);
    case FriendRelation::Outgoing:
      return AddButton("StopInviteFriend", &AnotherProfileActions::OnPressStopInviteFriend);
    case FriendRelation::Incoming:
      return AddButton("AcceptRequestToFriend", &AnotherProfileActions::OnPressAcceptRequestToFriend);
    case FriendRelation::None:
      return AddButton("InviteFriend", &AnotherProfileActions::OnPressInviteFriend);
  }
}

// Adds to the row without clearing it, because UpdateButtons has put the friendship button there
// for the same player. Clearing here would lose that button.
void AnotherProfileActions::OnInviteAnswer(const CancellationToken& request, bool isInvited) {
  if (request.IsCancelled()) return;
  if (isInvited) {
    AddButton("StopInviteToGroup", &AnotherProfileActions::OnPressStopInviteToGroup);
  } else {
    AddButton("InviteToGroup", &AnotherProfileActions::OnPressInviteToGroup);
  }
}

// The uuid is read after the delay, so if another player is shown by then, the rebuild is for that
// player and not for the one the command was sent about.
Task<> AnotherProfileActions::RebuildLater() {
  co_await Delay(kRebuildDelay);
  Rebuild();
}

template <class Param>
void AnotherProfileActions::Press(const Handle<ProfileSocialButton>& button, auto command, Param param) {
  // Just the pressed button is hidden; the other action in the row stays available until the
  // rebuild.
  if (button) button->sceneObject->SetActive(false);
  // The component may be destroyed while the command is under way, so the callback holds a handle
  // and tests it before use. The reply itself is not read: the rebuild takes its state from the
  // services.
  Network().SendWithBlocking(command, param, [self = Handle(this)](const auto&) {
    if (self) self->RebuildLater();
  });
}

void AnotherProfileActions::OnPressKickToGroup(Handle<ProfileSocialButton> button) {
  Press(button, ClientApi::groupApi::kick, StringValueParam{.value = userUuid});
}
void AnotherProfileActions::OnPressInviteToGroup(Handle<ProfileSocialButton> button) {
  Press(button, ClientApi::groupApi::invites_group_send, GroupInviteSendParam{.userUUID = userUuid});
}
void AnotherProfileActions::OnPressStopInviteToGroup(Handle<ProfileSocialButton> button) {
  Press(button, ClientApi::groupApi::invites_group_decline, GroupInvitesGroupDeclineParam{.userUUID = userUuid});
}
void AnotherProfileActions::OnPressKickFriend(Handle<ProfileSocialButton> button) {
  Press(button, ClientApi::friendsApi::kick, FriendsKickParams{.value = userUuid});
}
void AnotherProfileActions::OnPressStopInviteFriend(Handle<ProfileSocialButton> button) {
  Press(button, ClientApi::friendsApi::request_cancel, StringValueParam{.value = userUuid});
}
void AnotherProfileActions::OnPressAcceptRequestToFriend(Handle<ProfileSocialButton> button) {
  Press(button, ClientApi::friendsApi::request_accept, FriendsRequestAcceptParams{.value = userUuid});
}
void AnotherProfileActions::OnPressInviteFriend(Handle<ProfileSocialButton> button) {
  Press(button, ClientApi::friendsApi::request_send, FriendsRequestSendParams{.value = userUuid});
}

// The fixed friendship buttons

void FriendActionButtons::OnEnable() {
  subscriptions += Friends().OnUpdateInfo.Subscribe(this, [this](const auto&) { UpdateFriendsButtons(userUuid); });
}

// A button that is not assigned in the scene is skipped, so a layout may leave some of the four
// out.
void FriendActionButtons::HideButtons() {
  for (const Handle<Button>* button :
       {&buttonKickFriend, &buttonStopInviteFriend, &buttonAcceptRequestToFriend, &buttonInviteFriend}) {
    if (*button) (*button)->sceneObject->SetActive(false);
  }
}

void FriendActionButtons::UpdateFriendsButtons(const String& uuid) {
  // All four are hidden first, so at most one is visible after the switch, whichever was shown
  // before.
  HideButtons();
  const Ref<AccountInfo>& account = GameInfo::Get().AccountInfo;
  // The test for an empty uuid keeps "no player" from being taken for the own profile when the
  // account's uuid is empty too.
  if (account && !uuid.empty() && uuid == account->yourUUID) {
    // Switching the object off also runs OnDisable, which drops the friends subscription. A later
    // call for another player switches it on again, and OnEnable then subscribes anew.
    sceneObject->SetActive(false);
    return;
  }
  sceneObject->SetActive(true);
  if (uuid.empty()) return;
  userUuid = uuid;
  switch (Friends().RelationTo(uuid)) {
    case FriendRelation::Friend:
      return ShowButton(buttonKickFriend, &FriendActionButtons::OnPressKickFriend);
    case FriendRelation::Outgoing:
      return ShowButton(buttonStopInviteFriend, &FriendActionButtons::OnPressStopInviteFriend);
    case FriendRelation::Incoming:
      return ShowButton(buttonAcceptRequestToFriend, &FriendActionButtons::OnPressAcceptRequestToFriend);
    case FriendRelation::None:
      return ShowButton(buttonInviteFriend, &FriendActionButtons::OnPressInviteFriend);
  }
}

void FriendActionButtons::ShowButton(const Handle<Button>& button, void (FriendActionButtons::*press)()) {
  if (!button) return;
  // This runs on every update, so the earlier handler must go first. After three updates without
  // the clear, one press would send the command three times. It removes listeners added elsewhere
  // as well, so others should not be attached to these buttons.
  button->onClick.Clear();
  button->onClick.Subscribe(this, press);
  button->sceneObject->SetActive(true);
}

Task<> FriendActionButtons::RebuildLater() {
  co_await Delay(kRebuildDelay);
  UpdateFriendsButtons(userUuid);
}

template <class Param>
void FriendActionButtons::Press(auto command, Param param, const char* event) {
  // All the buttons go at once, so no second friendship command can be started from here until an
  // update shows one again.
  HideButtons();
  Network().SendWithBlocking(command, param, [self = Handle(this)](const auto&) {
    if (self) self->RebuildLater();
  });
  // The event is sent without waiting for the reply, so it counts presses and not completed
  // actions.
  Analytics().SendStringEvent(event);
}

void FriendActionButtons::OnPressKickFriend() {
  Press(ClientApi::friendsApi::kick, FriendsKickParams{.value = userUuid}, "kick_friend");
}
void FriendActionButtons::OnPressStopInviteFriend() {
  Press(ClientApi::friendsApi::request_cancel, StringValueParam{.value = userUuid}, "stop_invite_request_friend");
}
void FriendActionButtons::OnPressAcceptRequestToFriend() {
  Press(ClientApi::friendsApi::request_accept, FriendsRequestAcceptParams{.value = userUuid}, "accept_request_friend");
}
void FriendActionButtons::OnPressInviteFriend() {
  Press(ClientApi::friendsApi::request_send, FriendsRequestSendParams{.value = userUuid}, "send_invite_friend");
}

// The gift

void GiftButton::OnCreate() {
  // Subscribes once at creation, and nothing here ends it on disable, unlike the rows above.
  // OnEnable refreshes as well.
  Friends().OnUpdateInfo.Subscribe(this, [this](const auto&) { Refresh(); });
}

void GiftButton::SetUUID(const String& uuid) {
  playerUuid = uuid;
  Refresh();
}

void GiftButton::Refresh() {
  // Left enabled for a stranger, it would send the gift to the friend viewed before.
  if (playerUuid.empty() || !Friends().IsFriendUserUUID(playerUuid)) return OnEnableGift.Invoke(false);
  // The uuid goes out before the action is enabled, so listeners know the recipient by the time a
  // gift can be sent.
  OnPlayerGiftUuid.Invoke(playerUuid);
  OnEnableGift.Invoke(true);
}

// The rows that follow the viewed player's record

void ProfileAboutActions::SetPlayerInfo(const Ref<UserAboutReply>& about) {
  _userAbout = about;
  // A hidden row just keeps the record. When it is enabled, the group and clan rows fetch that
  // record again, and the reply comes back through here to draw the buttons.
  if (sceneObject->IsActiveInHierarchy()) Rebuild();
}

void ProfileAboutActions::SetPlayerUUID(const String& uuid) {
  // The same player keeps his record and buttons, which avoids an empty row until the next
  // SetPlayerInfo. For a different one, UpdateUserInfo does nothing until SetPlayerInfo brings the
  // new record.
  if (_userAbout && _userAbout->uuid == uuid) return;
  _userAbout = nullptr;
  RemoveButtons();
}

void ProfileAboutActions::UpdateUserInfo() {
  if (_userAbout) Refetch(_userAbout->uuid);
}

// The uuid is taken by value because the record it comes from can be replaced or released while
// the request waits. On a failed reply the current record and its buttons stay as they are.
Task<> ProfileAboutActions::Refetch(String uuid) {
  const auto reply = co_await Network().SendAsync(ClientApi::user::about, {.uuid = uuid});
  // Another player may be shown by now.
  if (reply.HasError() || !reply.data || !_userAbout || _userAbout->uuid != uuid) co_return;
  SetPlayerInfo(reply.data);
}

void ProfileGroupActionButtons::OnEnable() {
  subscriptions += Groups().OnUpdateInfo.Subscribe(this, [this](const auto&) { UpdateUserInfo(); });
  // Changes made while the row was disabled were not delivered, so the record is fetched again at
  // once.
  UpdateUserInfo();
}

void ProfileGroupActionButtons::Rebuild() {
  const Ref<UserAboutReply>& about = About();
  if (!about) return;
  RemoveButtons();
  if (about->uuid == OwnUuid() || !LeadsGroup()) return;
  // Membership is tested before HasGroup, since a member of the leader's own group has a group too
  // and would otherwise never get the kick button. A member of some other group gets no button.
  if (Groups().MyGroupInfoData->InMemberInGroup(about->uuid)) {
    return AddButton("KickToGroup", &ProfileGroupActionButtons::OnPressKickToGroup);
  }
  if (HasGroup(*about)) return;
  const CancellationToken request = rebuild.Token();
  Groups().IsInviteSendToUuid({this, [this, request](bool isInvited) { OnInviteAnswer(request, isInvited); }},
                              about->uuid);
}

void ProfileGroupActionButtons::OnInviteAnswer(const CancellationToken& request, bool isInvited) {
  if (request.IsCancelled()) return;
  // Clears the row, which holds nothing but group actions, and so also cancels any other question
  // still pending. The token must be tested before this, because the call cancels it.
  RemoveButtons();
  if (isInvited) {
    AddButton("StopInviteToGroup", &ProfileGroupActionButtons::OnPressStopInviteToGroup);
  } else {
    AddButton("InviteToGroup", &ProfileGroupActionButtons::OnPressInviteToGroup);
  }
}

template <class Param>
Task<> ProfileGroupActionButtons::Press(auto command, Param param) {
  if (rootButtons) rootButtons->SetActive(false);
  co_await Network().SendWithBlockingAsync(command, param);
  // The service's own update may not reflect the viewed player's record, so it is fetched again,
  // and the reply rebuilds the row.
  UpdateUserInfo();
}

void ProfileGroupActionButtons::OnPressKickToGroup(Handle<ProfileSocialButton>) {
  if (About()) Press(ClientApi::groupApi::kick, StringValueParam{.value = About()->uuid});
}
void ProfileGroupActionButtons::OnPressInviteToGroup(Handle<ProfileSocialButton>) {
  if (About()) Press(ClientApi::groupApi::invites_group_send, GroupInviteSendParam{.userUUID = About()->uuid});
}
void ProfileGroupActionButtons::OnPressStopInviteToGroup(Handle<ProfileSocialButton>) {
  if (About()) {
    Press(ClientApi::groupApi::invites_group_decline, GroupInvitesGroupDeclineParam{.userUUID = About()->uuid});
  }
}

void ProfileClanActionButtons::OnEnable() {
  subscriptions += Clans().OnUpdate.Subscribe(this, [this](const auto&) { UpdateUserInfo(); });
  UpdateUserInfo();
}

void ProfileClanActionButtons::Rebuild() {
  // The row is cleared before any check, so each early return below leaves it empty.
  RemoveButtons();
  const Ref<UserAboutReply>& about = About();
  const ClanService& clans = Clans();
  if (!about || !GameInfo::Get().AccountInfo || about->uuid == OwnUuid()) return;
  if (!clans.ClanInfo.ClanData || !clans.ImLeaderInClan("")) return;
  // As in the group row, own members are recognised before the test for having a clan, or they
  // could not be kicked.
  if (clans.InMember(about->uuid)) return AddButton("KickToClan", &ProfileClanActionButtons::OnPressKickToClan);
  if (HasClan(*about)) return;
  // The loop does not stop at the first match. If the list holds both an invitation to this player
  // and a request from him, he gets three buttons: one for the first and two for the second.
  // InviteToClan appears only when nothing matched.
  bool added = false;
  for (const Ref<ClanInviteData>& invite : clans.ClanInvitesList) {
    if (!invite || !invite->user || invite->user->uuid != about->uuid) continue;
    if (invite->type == ClanInviteType::clan_to_user) {
      AddButton("StopInviteToClan", &ProfileClanActionButtons::OnPressStopInviteToClan);
    } else {
      AddButton("StopReject", &ProfileClanActionButtons::OnPressStopReject);
      AddButton("AcceptInvite", &ProfileClanActionButtons::OnPressAcceptInvite);
    }
    added = true;
  }
  if (!added) AddButton("InviteToClan", &ProfileClanActionButtons::OnPressInviteToClan);
}

template <class Param>
Task<> ProfileClanActionButtons::Press(auto command, Param param) {
  if (waitIndicator) waitIndicator->SetActive(true);
  co_await Network().SendWithBlockingAsync(command, param);
  if (waitIndicator) waitIndicator->SetActive(false);
}

void ProfileClanActionButtons::OnPressKickToClan(Handle<ProfileSocialButton>) {
  if (About()) Press(ClientApi::clanApi::kick, ClanUserUuidParam{.userUuid = About()->uuid});
}
void ProfileClanActionButtons::OnPressStopInviteToClan(Handle<ProfileSocialButton>) {
  if (About()) Press(ClientApi::clanApi::invite_clan_to_user_cancel, ClanUserUuidParam{.userUuid = About()->uuid});
}
void ProfileClanActionButtons::OnPressStopReject(Handle<ProfileSocialButton>) {
  if (About()) Press(ClientApi::clanApi::invite_clan_to_user_cancel, ClanUserUuidParam{.userUuid = About()->uuid});
}
void ProfileClanActionButtons::OnPressAcceptInvite(Handle<ProfileSocialButton>) {
  if (About()) {
    Press(ClientApi::clanApi::invite_user_to_clan_response,
          ClanUserUUIDAndAcceptParam{.userUuid = About()->uuid, .accept = true});
  }
}
void ProfileClanActionButtons::OnPressInviteToClan(Handle<ProfileSocialButton>) {
  if (About()) Press(ClientApi::clanApi::invite_clan_to_user_send, ClanUserUuidParam{.userUuid = About()->uuid});
}

}  // namespace tarvil::social
