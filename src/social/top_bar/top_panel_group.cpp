/*
 * Draws the player's group as a row of slots, and sends invitations from the slot that offers one.
 * Group events, account events and title changes all lead to `OnUpdateGroupInfo`, which hides the
 * slots and fills them anew from the current data, so no slot keeps a state from before. Whether a
 * title is showing is read from the label object itself.
 */
#include "social/top_bar/top_panel_group.h"

#include "core/common/extensions.h"
#include "core/game_state/game_info.h"
#include "network/protocol/friends_api.h"
#include "network/protocol/group_api.h"
#include "network/stats/stats_names.h"
#include "social/groups/model/group_service.h"

namespace tarvil::social {

TARVIL_REFLECT(TopPanelGroupItem, Component) {
  TARVIL_FIELDS(avatarImage, rankImage, rootAvatarInfo, rootButtonAddMember, leaderBorder, memeberBorder,
                onlineIndocatorImage, offlineIndocatorImage);
  TARVIL_METHODS(OnPressAddButton);
}

TARVIL_REFLECT(TopPanelGroup, Component, ISceneLabelHost) {
  TARVIL_FIELDS(rootIcons, panelGroupItemTemplate, labelSceneName);
}

namespace {

// The player's own card comes from the account's statistics, so the first slot can be filled
// without a group. The card carries no `uuid`; comparisons use `yourUUID` instead. A missing rank
// counts as 0.
Ref<ShortUserInfo> OwnCard(const StatsCollection& stats) {
  return ShortUserInfo{.nickname = stats.GetString(StatsNames::sNickname),
                       .avatar = stats.GetString(StatsNames::savatar),
                       .rankindex = stats.GetInt(StatsNames::iRankindex).value_or(0),
                       .online = true};
}

}  // namespace

void TopPanelGroupItem::SetInfo(const Ref<ShortUserInfo>& userInfo, bool isLeader) {
  UserInfo = userInfo;
  avatarImage->SetAvatar(userInfo->avatar);
  rankImage->SetRank(userInfo->rankindex);
  ShowOnlyAddButton(false);
  // Must follow `ShowOnlyAddButton`, which resets the border to that of an ordinary member.
  ShowBorder(isLeader);
  onlineIndocatorImage->SetActive(userInfo->online);
  offlineIndocatorImage->SetActive(!userInfo->online);
}

void TopPanelGroupItem::ShowOnlyAddButton(bool only) {
  rootAvatarInfo->SetActive(!only);
  rootButtonAddMember->SetActive(only);
  ShowBorder(false);
  // Brings back the slot that `OnUpdateGroupInfo` has hidden; `SetInfo` relies on this too.
  sceneObject->Show();
}

void TopPanelGroupItem::ShowBorder(bool isLeader) {
  leaderBorder->SetActive(isLeader);
  memeberBorder->SetActive(!isLeader);
}

void TopPanelGroup::OnEnable() {
  subscriptions += Groups().OnUpdateGroupInfo.Subscribe(this, &TopPanelGroup::OnUpdateGroupInfo);
  subscriptions += Groups().OnUpdateAccountInfo.Subscribe(this, &TopPanelGroup::OnUpdateAccountInfo);
  // The events tell of later changes, so what is already known is drawn here.
  Refresh();
}

const List<Handle<TopPanelGroupItem>>& TopPanelGroup::Slots() {
  // Inactive slots count too, or the loop below would add copies for places that the layout
  // already has. With 2 slots placed and a maximum of 5, for example, it adds 3.
  if (groupItems.IsNull()) groupItems = rootIcons->GetComponentsInChildren<TopPanelGroupItem>(Search::IncludeInactive);
  while (groupItems.Count() < GlobalValues::MaxGroupMembers) {
    groupItems.Add(Extensions::CreateInstance(panelGroupItemTemplate, rootIcons));
  }
  return groupItems;
}

void TopPanelGroup::ShowSceneLabel(const String& textLevelSceneName) {
  labelSceneName->sceneObject->Show();
  labelSceneName->SetText(textLevelSceneName);
  Refresh();
}

void TopPanelGroup::HideSceneLabel() {
  // Hidden before the refresh, which shows the other members only while the label is inactive.
  labelSceneName->sceneObject->Hide();
  Refresh();
}

void TopPanelGroup::Refresh() { OnUpdateGroupInfo(Groups().MyGroupInfoData); }

void TopPanelGroup::OnUpdateGroupInfo(const Ref<GroupInfoData>& info) {
  const auto& slots = Slots();
  for (const auto& slot : slots) {
    slot->OnPressInviteUser = {this, &TopPanelGroup::OnPressInviteUser};
    slot->sceneObject->Hide();
  }
  const Ref<AccountInfo> account = Groups().AccountInfo;
  // Until the account's statistics are there, the whole strip stays hidden.
  if (!account || !account->stats) return;

  const bool leads = info && info->IsLeaderGroup(account->yourUUID);
  slots[0]->SetInfo(OwnCard(*account->stats), leads);
  if (!info || labelSceneName->sceneObject->IsActiveSelf()) return;

  // Slot 0 is the player's, so the others start at 1. If the player leads a group with B and C,
  // they take slots 1 and 2, and slot 3, if there is one, gets the invite button.
  int next = 1;
  for (const Ref<GroupMemberData>& member : info->participants) {
    // The participants may include the player, who already has slot 0.
    if (!member || !member->user || member->user->uuid == account->yourUUID) continue;
    // Members beyond the last slot are left out.
    if (slots.HasIndex(next)) slots[next++]->SetInfo(member->user, info->IsLeaderGroup(member->user->uuid));
  }
  if (leads && slots.HasIndex(next)) slots[next]->ShowOnlyAddButton(true);
}

void TopPanelGroup::OnPressInviteUser() {
  ui::Ui().ShowWindowFindUser({this, &TopPanelGroup::OnSelectUsers}, this, nullptr, false);
}

void TopPanelGroup::OnSelectUsers(const List<Ref<ShortUserInfo>>& infos) {
  if (infos.empty()) return;
  // One press invites one player, even if the window returns several.
  Network().SendWithBlocking(ClientApi::groupApi::invites_group_send, {.userUUID = infos.First()->uuid});
}

void TopPanelGroup::OnFindUserInFriends(const String& nameOrId, ui::UsersCallback onFinish) {
  Network().SendWithBlocking(ClientApi::friendsApi::search, {.value = nameOrId},
                             [onFinish](const NetworkReply<FriendsSearchReply>& reply) {
                               // After an error or an empty reply `onFinish` is not called.
                               if (!reply.HasError() && reply.data) onFinish(reply.data->data);
                             });
}

}  // namespace tarvil::social
