#pragma once

#include "metagame/ranks/rank_views.h"
#include "network/records/social/groups.h"
#include "social/pictures/player_images.h"
#include "social/top_bar/top_bar.h"
#include "ui/service/ui_service.h"

namespace tarvil::social {

/// One place of the group strip: a member, or the button that invites one.
class TopPanelGroupItem : public Component {
 public:
  void SetInfo(const Ref<ShortUserInfo>& userInfo, bool isLeader);
  void ShowOnlyAddButton(bool only);
  void OnPressAddButton() { OnPressInviteUser(this); }

  Handle<AvatarImage> avatarImage;
  Handle<metagame::RankImage> rankImage;
  Handle<SceneObject> rootAvatarInfo;
  Handle<SceneObject> rootButtonAddMember;
  Handle<SceneObject> leaderBorder;
  Handle<SceneObject> memeberBorder;
  Handle<SceneObject> onlineIndocatorImage;
  Handle<SceneObject> offlineIndocatorImage;
  Ref<ShortUserInfo> UserInfo;
  Callback<Handle<TopPanelGroupItem>> OnPressInviteUser;

 private:
  void ShowBorder(bool isLeader);
};

/// The player's group in a top bar, the player first. While it shows a title, it has room for the player alone.
class TopPanelGroup : public Component, public ISceneLabelHost, public ui::IWindowFindRequests {
 public:
  void ShowSceneLabel(const String& textLevelSceneName) override;
  void HideSceneLabel() override;

  void OnPressInviteUser();
  void OnSelectUsers(const List<Ref<ShortUserInfo>>& infos);
  void OnFindUserInFriends(const String& nameOrId, ui::UsersCallback onFinish) override;
  /// The lobby has no such search, so this never calls back.
  void OnFindUserInClan(const String& /*nameOrId*/, ui::UsersCallback /*onFinish*/) override {}

  Handle<SceneObject> rootIcons;
  Handle<TopPanelGroupItem> panelGroupItemTemplate;
  Handle<Text> labelSceneName;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  const List<Handle<TopPanelGroupItem>>& Slots();
  void OnUpdateGroupInfo(const Ref<GroupInfoData>& info);
  void OnUpdateAccountInfo() { Refresh(); }
  void Refresh();

  List<Handle<TopPanelGroupItem>> groupItems;
  Subscriptions subscriptions;
};

}  // namespace tarvil::social
