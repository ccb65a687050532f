/*
 * Lists the invitations the local player has received, on his own profile only, in one scroller
 * for groups and one for clans. The group scroller asks the server for its list each time, while
 * the clan scroller reads the list that the clan service holds and redraws on its updates. Both
 * build rows from a template, route the row's accept and decline presses back to themselves, and
 * invoke OnUpdateAfterAction once an answer has been sent.
 */
#include "social/profile/profile_invites.h"

#include "core/game_state/game_info.h"
#include "network/client/network_controller.h"
#include "network/protocol/clan_api.h"
#include "network/protocol/group_api.h"
#include "social/clans/model/clan_service.h"
#include "social/groups/model/group_service.h"

namespace tarvil::social {

TARVIL_REFLECT(ProfileInvitesScrollerItemBase<GroupInviteData>, Component) {}
TARVIL_REFLECT(ProfileInvitesScrollerItemBase<ClanInviteMeData>, Component) {}
TARVIL_REFLECT(ProfileGroupInvitesScrollerItem, ProfileInvitesScrollerItemBase<GroupInviteData>) {
  TARVIL_FIELDS(nameGroup);
}
TARVIL_REFLECT(ProfileClanInvitesScrollerItem, ProfileInvitesScrollerItemBase<ClanInviteMeData>) {
  TARVIL_FIELDS(nameClan);
}
TARVIL_REFLECT(ProfileGroupInvites, Component) {}
TARVIL_REFLECT(ProfileInvitesGroupScroller, Component) {
  TARVIL_FIELDS(content, loadingIndicator, scrollerItemTemplate, OnUpdateAfterAction, onListEmpty);
  TARVIL_METHODS(UpdateInvites, UpdateInfo);
}
TARVIL_REFLECT(ProfileInvitesClanScroller, Component) {
  TARVIL_FIELDS(content, loadingIndicator, scrollerItemTemplate, OnUpdateAfterAction, onListEmpty);
  TARVIL_METHODS(SetPlayerUUID);
}

namespace {

template <class Row>
void RemoveRowsUnder(const Handle<SceneObject>& content, const Handle<Row>& rowTemplate) {
  if (!content) return;
  for (const Handle<SceneObject>& child : content->Children()) {
    // The template is spared, as it may lie under the same content and is needed for the next row.
    if (const auto row = child->GetComponent<Row>(); row && row != rowTemplate) child->DestroyNow();
  }
}

// The owner must have `content` and both press handlers. The callbacks are plain links back to it,
// and the caller still has to fill the row with SetInfo.
template <class Row, class Owner>
Handle<Row> AddRow(Owner& owner, const Handle<Row>& rowTemplate) {
  const Handle<Row> row = Instantiate(rowTemplate, owner.content);
  row->sceneObject->SetActive(true);
  row->OnPressAcceptButton = {&owner, &Owner::OnPressAcceptButton};
  row->OnPressDeclineButton = {&owner, &Owner::OnPressDeclineButton};
  return row;
}

void ShowMark(const Handle<SceneObject>& mark, bool show) {
  if (mark) mark->SetActive(show);
}

}  // namespace

void ProfileGroupInvitesScrollerItem::SetInfo(const Ref<GroupInviteData>& inviteData) {
  ProfileInvitesScrollerItemBase::SetInfo(inviteData);
  // A missing invite or group blanks the text, so the template's sample name does not remain.
  if (nameGroup) nameGroup->SetText(inviteData && inviteData->group ? inviteData->group->name : String(""));
}

void ProfileClanInvitesScrollerItem::SetInfo(const Ref<ClanInviteMeData>& inviteData) {
  ProfileInvitesScrollerItemBase::SetInfo(inviteData);
  if (nameClan) nameClan->SetText(inviteData && inviteData->clan ? inviteData->clan->name : String(""));
}

// Group invitations

void ProfileInvitesGroupScroller::OnEnable() {
  // Before the first UpdateInvites there is no player, and UpdateInfo would hide the object.
  if (_userAbout) UpdateInfo();
}

void ProfileInvitesGroupScroller::UpdateInvites(const Ref<UserAboutReply>& userAbout) {
  _userAbout = userAbout;
  // The list hides its own object on another's profile, so its parent says whether it may show again.
  const Handle<SceneObject> parent = sceneObject->GetParent();
  if (parent ? parent->IsActiveInHierarchy() : sceneObject->IsActiveInHierarchy()) UpdateInfo();
}

void ProfileInvitesGroupScroller::UpdateInfo() {
  const bool isOwn = _userAbout && !_userAbout->uuid.empty() && _userAbout->uuid == OwnUuid();
  const bool hasGroup = _userAbout && _userAbout->group && !_userAbout->group->uuid.empty();
  // A player who already has a group sees no invitations, even on his own profile.
  if (!isOwn || hasGroup) {
    sceneObject->SetActive(false);
    return;
  }
  sceneObject->SetActive(true);
  RemoveRows();
  ShowMark(loadingIndicator, false);
  GetListInvitesFromServer();
}

void ProfileInvitesGroupScroller::RemoveRows() { RemoveRowsUnder(content, scrollerItemTemplate); }

Task<> ProfileInvitesGroupScroller::GetListInvitesFromServer() {
  const Ref<GroupInvitesMyData> invites = co_await Groups().GetListInvitesFromServer();
  // Without a list the method ends early, and onListEmpty is not invoked.
  if (!invites) co_return;
  // Cleared again after the wait, because two loads can overlap: both pass the clearing in
  // UpdateInfo before either answer arrives, and without this one each would add its rows and show
  // every invitation twice.
  RemoveRows();
  bool isEmpty = true;
  for (const Ref<GroupInviteData>& invite : invites->list) {
    // What remains is approved by the leader and still waits for the user. An invite with
    // approvedByLeader true and approvedByUser true is already answered and is left out.
    if (!invite || !invite->approvedByLeader || invite->approvedByUser) continue;
    AddRow(*this, scrollerItemTemplate)->SetInfo(invite);
    isEmpty = false;
  }
  onListEmpty.Invoke(isEmpty);
}

Task<> ProfileInvitesGroupScroller::Answer(Handle<Row> row, bool accept) {
  if (!row || !row->InviteData || !row->InviteData->group) co_return;
  // Copied first, since the row is destroyed before the command goes out. Removing the row early
  // also prevents a second answer to the same invitation.
  const String groupUuid = row->InviteData->group->uuid;
  ShowMark(loadingIndicator, true);
  row->DestroyItem();
  const auto command =
      accept ? ClientApi::groupApi::invites_group_my_accept : ClientApi::groupApi::invites_group_my_decline;
  co_await Network().SendWithBlockingAsync(command, {.groupUUID = groupUuid});
  // The list is reloaded before the indicator goes off and the event fires, so listeners run after
  // the reload has finished.
  co_await GetListInvitesFromServer();
  ShowMark(loadingIndicator, false);
  OnUpdateAfterAction.Invoke();
}

// Clan invitations

void ProfileInvitesClanScroller::OnEnable() {
  subscriptions += Clans().OnUpdate.Subscribe(this, [this](const auto&) { SetPlayerUUID(_playerUUID); });
  // Redraws at once, because clan updates are not received while the component is disabled.
  SetPlayerUUID(_playerUUID);
}

void ProfileInvitesClanScroller::SetPlayerUUID(const String& playerUUID) {
  // The update handler passes _playerUUID itself, so this can be a self-assignment.
  _playerUUID = playerUUID;
  RemoveRowsUnder(content, scrollerItemTemplate);
  bool isEmpty = true;
  const ClanService& clans = Clans();
  // Rows appear only for the own profile of a player without a clan; in all other cases the list
  // is cleared and reported as empty.
  if (GameInfo::Get().AccountInfo && !playerUUID.empty() && playerUUID == OwnUuid() && !clans.ClanInfo.ClanData) {
    for (const Ref<ClanInviteMeData>& invite : clans.ClanInvitesListMy) {
      if (!invite) continue;
      AddRow(*this, scrollerItemTemplate)->SetInfo(invite);
      isEmpty = false;
    }
  }
  onListEmpty.Invoke(isEmpty);
}

template <class Param>
Task<> ProfileInvitesClanScroller::Answer(auto command, Param param) {
  ShowMark(loadingIndicator, true);
  co_await Network().SendWithBlockingAsync(command, param);
  ShowMark(loadingIndicator, false);
  OnUpdateAfterAction.Invoke();
}

void ProfileInvitesClanScroller::OnPressAcceptButton(Handle<Row> row) {
  if (!row || !row->InviteData || !row->InviteData->clan) return;
  // The clan's uuid is put into the parameter before the wait, so Answer does not need the row,
  // which an update may remove meanwhile.
  Answer(ClientApi::clanApi::invite_clan_to_user_response,
         ClanClanUUIDAndAcceptParam{.clanUuid = row->InviteData->clan->uuid, .accept = true});
}

void ProfileInvitesClanScroller::OnPressDeclineButton(Handle<Row> row) {
  if (!row || !row->InviteData || !row->InviteData->clan) return;
  Answer(ClientApi::clanApi::invite_user_to_clan_cancel, ClanUuidParam{.clanUuid = row->InviteData->clan->uuid});
}

}  // namespace tarvil::social
