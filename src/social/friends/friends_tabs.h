#pragma once

#include <optional>

#include "engine/ui/controls/input_field.h"
#include "social/friends/friend_card.h"
#include "ui/scenes/preload_scene_base.h"
#include "ui/windows/wait_indicator.h"

namespace tarvil::social {

class ShowProfileUI;

/// A list of players that is drawn anew, while it is shown, on each change of the friends or the account.
class FriendsTabBase : public Component {
 public:
  virtual void InitFromMain();
  virtual void UpdateItems() = 0;
  /// Draws only a tab that is shown, on a page that has had the focus.
  void CallUpdateItems();
  void RemoveOldItems() { scrollerItems->RemoveOldItems(); }

  Handle<IFriendWindowAction> FriendWindowAction;
  Handle<FriendsNetwork> newtork;
  Handle<FriendsScroller> scrollerItems;
  Handle<ShowProfileUI> showProfile;
  /// May be unset.
  Handle<SceneObject> labelListEmpty;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnUpdateFriendsList() { UpdateItems(); }
  virtual void OnPressItemInScroller(Handle<FriendsScrollerItem> row);
  /// Never lists the player.
  void ShowUsers(const List<Ref<ShortUserInfo>>& users);

 private:
  bool isInit = false;
  Subscriptions subscriptions;
};

/// The friends, with buttons for all gifts at once; or, while a name is typed, the players found by it.
class FriendsTabListFriends : public FriendsTabBase {
 public:
  void InitFromMain() override;
  void UpdateItems() override;
  void OnChangeTextFindInput() { currentTimeWaitToUpdateAfterEdit = delayWaitToUpdateAfterEdit; }
  void OnEndEdit(const String& text);
  void OnSendAllGifts();
  void OnGetAllGifts();

  Handle<InputField> inputFindUsers;
  // These may be unset.
  Handle<Button> buttonSendAllGiftsToFriends;
  Handle<Button> buttonGetAllIncomingGifts;
  /// Seconds from the last keystroke to the search.
  float delayWaitToUpdateAfterEdit = 1;

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void OnUpdateFriendsList() override;
  void FindUsers();
  void OnFindUsers();
  void ShowFindUsers(const NetworkReply<FriendsSearchReply>& reply, const String& query);
  void MakeItems();
  void UpdateButtons();

  bool isFindUsers = false;
  /// The text that the rows were found by; empty for the friends.
  String shownQuery;
  /// Absent while no search is due.
  std::optional<float> currentTimeWaitToUpdateAfterEdit;
};

/// The other sides of the friendship requests of one direction.
class FriendsTabRequestList : public FriendsTabBase {
 public:
  /// Keeps what it shows while there is no lobby.
  void UpdateItems() override;

 protected:
  void OnUpdateFriendsList() override { ShowUsers(Users()); }

 private:
  virtual List<Ref<ShortUserInfo>> Users() const = 0;
  void OnEnable() override;
};

class FriendsTabIncomingRequestList : public FriendsTabRequestList {
  List<Ref<ShortUserInfo>> Users() const override;
};

class FriendsTabOutgoingRequestList : public FriendsTabRequestList {
  List<Ref<ShortUserInfo>> Users() const override;
  void OnUpdateFriendsList() override;
};

/// The friends page of the social hub.
class FriendsMain : public ui::PreloadSceneBase {
 public:
  void OnEnterPreloadScene() override;
  void RemoveOldItems();

  List<Handle<FriendsTabBase>> tabs;
  Handle<ui::WaitIndicator> waitIndicator;
};

}  // namespace tarvil::social
