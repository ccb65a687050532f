/*
 * Declares two views of another player, a list row and a profile window, that offer actions
 * without carrying them out. Each keeps the player it was last given and passes it to an
 * IFriendWindowAction when a button is pressed. The row gets that listener with its player, while
 * the window holds it as a field that must be set before the first action.
 */
#pragma once

#include "metagame/ranks/rank_views.h"
#include "social/friends/friend_window_action.h"
#include "social/pictures/player_images.h"
#include "ui/lists/scroller_base.h"
#include "ui/widgets/buttons.h"
#include "ui/windows/window_show_hide_animation.h"

namespace tarvil::social {

/// A player's row, with up to two buttons that follow from how the two stand.
class FriendsScrollerItem : public ui::ScrollerItemBase {
 public:
  void SetInfo(const Ref<ShortUserInfo>& user, Handle<IFriendWindowAction> actions);
  // Nothing to clear, since SetInfo sets each widget and both buttons anew.
  void ResetItem() override {}
  // Looks the relation up again and rebuilds the buttons. It needs a player, so SetInfo must have
  // run before.
  void UpdateControls();
  const Ref<ShortUserInfo>& User() const { return shortUserInfo; }

  Handle<AvatarImage> avatarImage;
  Handle<FlagImage> flagImage;
  Handle<metagame::RankImage> rankIamge;
  Handle<Text> textNick;
  Handle<SceneObject> rootOnlineIcon;
  Handle<SceneObject> rootOfflineIcon;
  // The two buttons have no fixed meaning: they are taken in order, and label and action are set
  // at each update.
  Handle<ui::LabelButton> buttonFirst;
  Handle<ui::LabelButton> buttonSecond;
  /// The uuid of the player in the row.
  SignalString onPlayerUuid;

 private:
  void ShowButtonsGifts();
  // The term is a key for the localized friend texts, not the label itself.
  void ShowButton(const char* term, void (FriendsScrollerItem::*press)());

  // Gifts go out as a list, here of one player. The row passes UpdateControls as the callback, so
  // that its buttons can follow the changed gift flags.
  void OnPressSendGif() { listener->SendGifts({shortUserInfo}, {this, &FriendsScrollerItem::UpdateControls}); }
  void OnPressGetGif() { listener->TakeGifts({shortUserInfo}, {this, &FriendsScrollerItem::UpdateControls}); }
  // This and the next three pass no callback, so the row keeps its buttons until UpdateControls or
  // SetInfo runs again.
  void OnPressInviteFriend() { listener->OnPressRequestSend(shortUserInfo); }
  void OnPressAccept() { listener->OnPressAccept(shortUserInfo); }
  void OnPressDecline() { listener->OnPressDecline(shortUserInfo); }
  void OnPressRequestCancel() { listener->OnPressRequestCancel(shortUserInfo); }

  Ref<ShortUserInfo> shortUserInfo;
  // Used by each press without a check, so a row needs a listener before its buttons can be
  // pressed.
  Handle<IFriendWindowAction> listener;
};

class FriendsScroller : public ui::ScrollerBase<FriendsScrollerItem> {
 public:
  // Replaces all rows and gives each the same listener.
  void SetItems(const List<Ref<ShortUserInfo>>& users, const Handle<IFriendWindowAction>& listener);
};

/// A small window about one player, with the one action that follows from how the two stand. Any action closes it.
class FriendsWindowProfile : public Component {
 public:
  void ShowWindow(const Ref<ShortUserInfo>& user);
  void HideWindow() { windowAnimation->HideWindow(); }
  // Redraws the window but does not change the player that its actions use, so pass the same
  // player as in ShowWindow.
  void UpdateInfoInWindow(const Ref<ShortUserInfo>& user);
  void UpdateButtons(const Ref<ShortUserInfo>& user);

  // These handlers differ just in the method they name; Act supplies the player and closes the
  // window.
  void OnPressSendRequestFriend() { Act(&IFriendWindowAction::OnPressRequestSend); }
  void OnPressAcceptInviteFriend() { Act(&IFriendWindowAction::OnPressAccept); }
  void OnPressDeclineRequest() { Act(&IFriendWindowAction::OnPressDecline); }
  void OnPressKickFriend() { Act(&IFriendWindowAction::OnPressKick); }
  void OnPressRequestCancel() { Act(&IFriendWindowAction::OnPressRequestCancel); }
  void OnPressViewProfile() { Act(&IFriendWindowAction::OnPressViewProfile); }
  void OnPressInviteToGroup() { Act(&IFriendWindowAction::OnPressInviteToGroup); }
  void OnPressSendPrivateMessage() { Act(&IFriendWindowAction::OnPressSendPrivateMessage); }
  // Closes without calling any action.
  void OnPressClose() { HideWindow(); }

  Handle<IFriendWindowAction> WindowAction;
  Handle<ui::WindowShowHideAnimation> windowAnimation;
  Handle<Text> nickText;
  Handle<Text> groupText;
  Handle<Text> onlineTimeText;
  Handle<AvatarImage> avatarImage;
  Handle<FlagImage> flagImage;
  Handle<metagame::RankImage> rankIamge;
  Handle<ui::LabelButton> buttonFirst;
  Handle<ui::LabelButton> buttonSecond;

 private:
  void ShowButton(const char* label, void (FriendsWindowProfile::*press)());
  // Takes a pointer to the interface's method, so the call still reaches the override of whatever
  // object WindowAction holds.
  void Act(void (IFriendWindowAction::*action)(const Ref<ShortUserInfo>&));

  // Set by ShowWindow alone, which must therefore come before any action.
  Ref<ShortUserInfo> shortUserInfo;
};

}  // namespace tarvil::social
