#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/core/callback.h"
#include "engine/base/core/event.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "network/records/player/profile.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::social {

/// One action on another player, labelled by its "Profile/" term.
class ProfileSocialButton : public Component {
 public:
  void SetInfo(const String& termGroupLocalization, Callback<Handle<ProfileSocialButton>> OnPressButton);
  void OnPress() { _OnPressButton(this); }

  Handle<Text> labelText;
  Callback<Handle<ProfileSocialButton>> _OnPressButton;
  String Term;
};

/// The buttons made from one template under one root; shared by the three rows of actions.
class ProfileButtonsRow : public Component {
 public:
  Handle<SceneObject> rootButtons;
  Handle<ProfileSocialButton> buttonTemplate;

 protected:
  void RemoveButtons();
  template <class Self>
  void AddButton(const char* term, void (Self::*press)(Handle<ProfileSocialButton>)) {
    AddButtonWith(term, {static_cast<Self*>(this), press});
  }

  /// Cancelled by each rebuild, so that an answer that arrives after a newer one began is dropped.
  CancellationSource rebuild;

 private:
  void AddButtonWith(const char* term, Callback<Handle<ProfileSocialButton>> press);
};

/// The group and friendship buttons for the viewed player.
class AnotherProfileActions : public ProfileButtonsRow {
 public:
  static constexpr float kRebuildDelay = 1;

  void UpdateButtons(const String& uuid);
  void UpdateButtonsDelay() { RebuildLater(); }

  void OnPressKickToGroup(Handle<ProfileSocialButton> button);
  void OnPressInviteToGroup(Handle<ProfileSocialButton> button);
  void OnPressStopInviteToGroup(Handle<ProfileSocialButton> button);
  void OnPressCloseInviteToGroup(Handle<ProfileSocialButton> /*button*/) {}
  void OnPressKickFriend(Handle<ProfileSocialButton> button);
  void OnPressStopInviteFriend(Handle<ProfileSocialButton> button);
  void OnPressAcceptRequestToFriend(Handle<ProfileSocialButton> button);
  void OnPressInviteFriend(Handle<ProfileSocialButton> button);

  String userUuid;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Rebuild() { UpdateButtons(userUuid); }
  Task<> RebuildLater();
  void OnInviteAnswer(const CancellationToken& request, bool isInvited);
  template <class Param>
  void Press(const Handle<ProfileSocialButton>& button, auto command, Param param);

  Subscriptions subscriptions;
};

/// The friendship actions as four fixed buttons, of which the one that fits is shown; hidden on the own profile.
class FriendActionButtons : public Component {
 public:
  static constexpr float kRebuildDelay = 1;

  void UpdateFriendsButtons(const String& uuid);
  void UpdateDelay() { RebuildLater(); }

  Handle<Button> buttonKickFriend;
  Handle<Button> buttonStopInviteFriend;
  Handle<Button> buttonAcceptRequestToFriend;
  Handle<Button> buttonInviteFriend;
  String userUuid;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void HideButtons();
  void ShowButton(const Handle<Button>& button, void (FriendActionButtons::*press)());
  Task<> RebuildLater();
  void OnPressKickFriend();
  void OnPressStopInviteFriend();
  void OnPressAcceptRequestToFriend();
  void OnPressInviteFriend();
  template <class Param>
  void Press(auto command, Param param, const char* event);

  Subscriptions subscriptions;
};

/// Enables the gift action only for a friend.
class GiftButton : public Component {
 public:
  void SetUUID(const String& uuid);

  ui::UniEventBool OnEnableGift;
  ui::UniEventString OnPlayerGiftUuid;
  String playerUuid;

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Refresh();
};

/// The buttons that follow from the viewed player's record: the base of the group and the clan rows.
class ProfileAboutActions : public ProfileButtonsRow {
 public:
  void SetPlayerInfo(const Ref<UserAboutReply>& about);
  /// A record of another player than `uuid` is dropped with its buttons, so they never act on him.
  void SetPlayerUUID(const String& uuid);
  void UpdateUserInfo();

 protected:
  virtual void Rebuild() = 0;
  const Ref<UserAboutReply>& About() const { return _userAbout; }

 private:
  Task<> Refetch(String uuid);

  Ref<UserAboutReply> _userAbout;
};

class ProfileGroupActionButtons : public ProfileAboutActions {
 public:
  void OnPressKickToGroup(Handle<ProfileSocialButton> button);
  void OnPressInviteToGroup(Handle<ProfileSocialButton> button);
  void OnPressStopInviteToGroup(Handle<ProfileSocialButton> button);

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Rebuild() override;
  void OnInviteAnswer(const CancellationToken& request, bool isInvited);
  template <class Param>
  Task<> Press(auto command, Param param);

  Subscriptions subscriptions;
};

class ProfileClanActionButtons : public ProfileAboutActions {
 public:
  void OnPressKickToClan(Handle<ProfileSocialButton> button);
  void OnPressStopInviteToClan(Handle<ProfileSocialButton> button);
  void OnPressStopReject(Handle<ProfileSocialButton> button);
  void OnPressAcceptInvite(Handle<ProfileSocialButton> button);
  void OnPressInviteToClan(Handle<ProfileSocialButton> button);

  Handle<SceneObject> waitIndicator;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void Rebuild() override;
  template <class Param>
  Task<> Press(auto command, Param param);

  Subscriptions subscriptions;
};

}  // namespace tarvil::social
