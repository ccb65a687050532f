#pragma once

#include "engine/async/task.h"
#include "engine/base/core/callback.h"
#include "engine/base/core/event.h"
#include "engine/scene/signal.h"
#include "engine/ui/text/text.h"
#include "network/records/player/profile.h"
#include "network/records/social/clans.h"
#include "network/records/social/groups.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

/// One invitation on the own profile, with accept and decline.
template <class T>
class ProfileInvitesScrollerItemBase : public Component {
 public:
  using Self = ProfileInvitesScrollerItemBase;

  virtual void SetInfo(const Ref<T>& inviteData) { InviteData = inviteData; }
  void PressAcceptButton() { OnPressAcceptButton(this); }
  void PressDeclineButton() { OnPressDeclineButton(this); }
  void DestroyItem() { sceneObject->DestroyNow(); }

  static void Describe(TypeBuilder<ProfileInvitesScrollerItemBase>& type) {
    type.template Bases<Component>();
    TARVIL_METHODS(PressAcceptButton, PressDeclineButton, DestroyItem);
  }

  Callback<Handle<Self>> OnPressAcceptButton;
  Callback<Handle<Self>> OnPressDeclineButton;
  Ref<T> InviteData;
};

class ProfileGroupInvitesScrollerItem : public ProfileInvitesScrollerItemBase<GroupInviteData> {
 public:
  void SetInfo(const Ref<GroupInviteData>& inviteData) override;

  Handle<Text> nameGroup;
};

class ProfileClanInvitesScrollerItem : public ProfileInvitesScrollerItemBase<ClanInviteMeData> {
 public:
  void SetInfo(const Ref<ClanInviteMeData>& inviteData) override;

  Handle<Text> nameClan;
};

/// Marks a profile's list of group invitations.
class ProfileGroupInvites : public Component {};

/// The groups that invite the player, on the own profile of a player without a group.
class ProfileInvitesGroupScroller : public Component {
 public:
  using Row = ProfileInvitesScrollerItemBase<GroupInviteData>;

  void UpdateInvites(const Ref<UserAboutReply>& userAbout);
  void UpdateInfo();
  Task<> GetListInvitesFromServer();

  Handle<SceneObject> content;
  Handle<SceneObject> loadingIndicator;
  Handle<ProfileGroupInvitesScrollerItem> scrollerItemTemplate;
  Signal<> OnUpdateAfterAction;
  /// Raised with whether no row stands, each time the rows are made.
  ui::UniEventBool onListEmpty;

  void OnPressAcceptButton(Handle<Row> row) { Answer(row, true); }
  void OnPressDeclineButton(Handle<Row> row) { Answer(row, false); }

 private:
  void OnEnable() override;
  void RemoveRows();
  Task<> Answer(Handle<Row> row, bool accept);

  Ref<UserAboutReply> _userAbout;
};

/// The clans that invite the player, and those the player asked to join, on the own profile of a player without a
/// clan.
class ProfileInvitesClanScroller : public Component {
 public:
  using Row = ProfileInvitesScrollerItemBase<ClanInviteMeData>;

  void SetPlayerUUID(const String& playerUUID);

  Handle<SceneObject> content;
  Handle<SceneObject> loadingIndicator;
  Handle<ProfileClanInvitesScrollerItem> scrollerItemTemplate;
  Signal<> OnUpdateAfterAction;
  /// Raised with whether no row stands, each time the rows are made.
  ui::UniEventBool onListEmpty;

  void OnPressAcceptButton(Handle<Row> row);
  void OnPressDeclineButton(Handle<Row> row);

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  template <class Param>
  Task<> Answer(auto command, Param param);

  String _playerUUID;
  Subscriptions subscriptions;
};

}  // namespace tarvil::social
