#pragma once

#include "engine/ui/text/text.h"
#include "social/friends/model/friends_network.h"
#include "ui/windows/modal_window.h"

namespace tarvil::social {

using GiftResults = List<Ref<TakeGiftResponse>>;

/// Sums up what the taken gifts held.
class FriendsWindowGetGift : public Component {
 public:
  void ShowWindow(const GiftResults& results);
  void UpdateLabel(const GiftResults& results);
  void HideWindow() { modalWindow->Hide(); }

  Handle<ui::ModalWindow> modalWindow;
  Handle<Text> textGifts;
  /// Shown when the results hold nothing, as after the daily limit.
  Handle<SceneObject> labelNothing;
};

/// What the rows and windows of the friends page can do with a player.
class IFriendWindowAction : public Component {
 public:
  using User = Ref<ShortUserInfo>;

  // These two call back only after a good reply.
  virtual void OnPressSendGifts(const List<User>& users, Callback<Ref<FriendsSendGiftResponse>> onSent) = 0;
  virtual void OnPressGetGifts(const List<User>& users, Callback<Ref<FriendsTakeGiftResponse>> onTaken) = 0;
  virtual void OnPressRequestSend(const User& user) = 0;
  virtual void OnPressAccept(const User& user) = 0;
  virtual void OnPressDecline(const User& user) = 0;
  virtual void OnPressCancel(const User& user) = 0;
  virtual void OnPressKick(const User& user) = 0;
  virtual void OnPressRequestCancel(const User& user) = 0;
  virtual void OnShowWindowTakeGifts(const GiftResults& results) = 0;
  virtual void OnPressViewProfile(const User& /*user*/) {}
  virtual void OnPressInviteToGroup(const User& /*user*/) {}
  virtual void OnPressSendPrivateMessage(const User& /*user*/) {}

  // The whole exchange: the command, the friends' gift flags and the summary. `onDone` follows a good reply.
  void SendGifts(const List<User>& users, Callback<> onDone);
  void TakeGifts(const List<User>& users, Callback<> onDone);
};

/// Turns each action into one command. The lists change only when the lobby pushes them.
class FriendWindowItemActionHandles : public IFriendWindowAction {
 public:
  void OnPressSendGifts(const List<User>& users, Callback<Ref<FriendsSendGiftResponse>> onSent) override;
  void OnPressGetGifts(const List<User>& users, Callback<Ref<FriendsTakeGiftResponse>> onTaken) override;
  void OnPressRequestSend(const User& user) override { network->Network->OnRequestSend({.value = user->uuid}, {}); }
  void OnPressAccept(const User& user) override { network->Network->OnRequestAccept({.value = user->uuid}, {}); }
  void OnPressDecline(const User& user) override { network->Network->OnRequestDecline({.value = user->uuid}, {}); }
  /// Declines the user's request; `OnPressRequestCancel` withdraws the player's own.
  void OnPressCancel(const User& user) override { OnPressDecline(user); }
  void OnPressKick(const User& user) override { network->Network->OnKick({.value = user->uuid}, {}); }
  void OnPressRequestCancel(const User& user) override { network->Network->OnRequestCancel({.value = user->uuid}, {}); }
  void OnShowWindowTakeGifts(const GiftResults& results) override;
  void OnPressInviteToGroup(const User& user) override;

  Handle<FriendsNetwork> network;
  /// May be unset.
  Handle<FriendsWindowGetGift> windowGetGift;
};

}  // namespace tarvil::social
