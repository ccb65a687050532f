/*
 * Fills a player's row and the small profile window, and picks their buttons from the relation
 * that the friends service reports. Both hide their two buttons first and then show those they
 * need through the same helpers. A press calls a handler on the card, which passes the stored
 * player on to an IFriendWindowAction; the cards themselves send nothing.
 */
#include "social/friends/friend_card.h"

#include "core/localization/localization.h"
#include "network/stats/stats_names.h"
#include "social/friends/model/friends_service.h"
#include "social/model/own_player.h"

namespace tarvil::social {

TARVIL_RECORD(FriendsScrollerItem, ui::ScrollerItemBase, avatarImage, flagImage, rankIamge, textNick, rootOnlineIcon,
              rootOfflineIcon, buttonFirst, buttonSecond, onPlayerUuid)
TARVIL_REFLECT(FriendsScroller, ui::ScrollerBase<FriendsScrollerItem>) {}

TARVIL_REFLECT(FriendsWindowProfile, Component) {
  TARVIL_FIELDS(WindowAction, windowAnimation, nickText, groupText, onlineTimeText, avatarImage, flagImage, rankIamge,
                buttonFirst, buttonSecond);
  TARVIL_METHODS(ShowWindow, OnPressSendRequestFriend, OnPressAcceptInviteFriend, OnPressDeclineRequest,
                 OnPressKickFriend, OnPressRequestCancel, OnPressViewProfile, OnPressInviteToGroup,
                 OnPressSendPrivateMessage, OnPressClose);
}

namespace {

// Must run before the first ShowNextButton of an update, which takes a visible button as already
// used.
void HideButtons(const auto& card) {
  card.buttonFirst->sceneObject->Hide();
  card.buttonSecond->sceneObject->Hide();
}

void ShowNextButton(const auto& card, const String& label, Callback<> press) {
  // For an incoming request "accept" finds the first button hidden and takes it, and "decline"
  // then gets the second. A third call would overwrite the second button.
  ui::LabelButton& button = card.buttonFirst->sceneObject->IsActiveSelf() ? *card.buttonSecond : *card.buttonFirst;
  button.sceneObject->Show();
  button.SetTextButton(label);
  // Assigned rather than added, so a button that is used again drops its former action.
  button.OnPressButton = std::move(press);
}

}  // namespace

// The user must not be null. The row keeps the reference for its presses and for later updates of
// its buttons.
void FriendsScrollerItem::SetInfo(const Ref<ShortUserInfo>& user, Handle<IFriendWindowAction> actions) {
  shortUserInfo = user;
  listener = std::move(actions);
  avatarImage->SetAvatar(user->avatar);
  flagImage->SetFlag(user->flag);
  rankIamge->SetRank(user->level);
  textNick->SetText(user->nickname);
  rootOnlineIcon->SetActive(user->online);
  rootOfflineIcon->SetActive(!user->online);
  onPlayerUuid.Invoke(user->uuid);
  // Comes after the user is stored, because the relation is looked up by that user's uuid.
  UpdateControls();
}

void FriendsScrollerItem::UpdateControls() {
  HideButtons(*this);
  switch (Friends().RelationTo(shortUserInfo->uuid)) {
    case FriendRelation::Friend:
      return ShowButtonsGifts();
    case FriendRelation::Outgoing:
      return ShowButton("cancel", &FriendsScrollerItem::OnPressRequestCancel);
    case FriendRelation::Incoming:
      ShowButton("accept", &FriendsScrollerItem::OnPressAccept);
      return ShowButton("decline", &FriendsScrollerItem::OnPressDecline);
    case FriendRelation::None:
      return ShowButton("invite", &FriendsScrollerItem::OnPressInviteFriend);
  }
}

void FriendsScrollerItem::ShowButtonsGifts() {
  // The gift flags are read from the friends service's record and not from the one the row was
  // given.
  const auto user = Friends().GetFriendByUid(shortUserInfo->uuid);
  // With 3 gifts left and none sent to this friend the greeting is offered; with 0 left, or one
  // already sent, it is not.
  const bool mayGive = !user->giftShipped && OwnStat(StatsNames::iGiftRemained) > 0;
  if (mayGive) ShowButton("hello", &FriendsScrollerItem::OnPressSendGif);
  // If no greeting was offered, this takes the first button; if neither applies, the row shows
  // none.
  if (user->giftReceived && !user->giftTaken) ShowButton("answer", &FriendsScrollerItem::OnPressGetGif);
}

void FriendsScrollerItem::ShowButton(const char* term, void (FriendsScrollerItem::*press)()) {
  ShowNextButton(*this, Localization::GetFriend(term), {this, press});
}

void FriendsScroller::SetItems(const List<Ref<ShortUserInfo>>& users, const Handle<IFriendWindowAction>& listener) {
  // New rows are added to those present, so the old ones must go first.
  RemoveOldItems();
  for (const auto& user : users) CreateScrollItem()->SetInfo(user, listener);
}

void FriendsWindowProfile::ShowWindow(const Ref<ShortUserInfo>& user) {
  // Stored first, because the buttons act on this player and not on one passed with the press.
  shortUserInfo = user;
  windowAnimation->ShowWindow();
  UpdateInfoInWindow(user);
}

void FriendsWindowProfile::UpdateInfoInWindow(const Ref<ShortUserInfo>& user) {
  nickText->SetText(user->nickname);
  // A player without a group gets an empty text, which also clears the previous player's group.
  groupText->SetText(user->group ? user->group->name : String());
  onlineTimeText->SetText("");
  avatarImage->SetAvatar(user->avatar);
  flagImage->SetFlag(user->flag);
  rankIamge->SetRank(user->rankindex);
  UpdateButtons(user);
}

void FriendsWindowProfile::UpdateButtons(const Ref<ShortUserInfo>& user) {
  HideButtons(*this);
  // Each relation shows a single button, so the second one stays hidden in this window.
  switch (Friends().RelationTo(user->uuid)) {
    case FriendRelation::Friend:
      return ShowButton("Kick", &FriendsWindowProfile::OnPressKickFriend);
    case FriendRelation::Outgoing:
      return ShowButton("StopRequest", &FriendsWindowProfile::OnPressRequestCancel);
    case FriendRelation::Incoming:
      return ShowButton("AcceptIncomingFriend", &FriendsWindowProfile::OnPressAcceptInviteFriend);
    case FriendRelation::None:
      return ShowButton("AcceptIncomingFriend", &FriendsWindowProfile::OnPressSendRequestFriend);
  }
}

void FriendsWindowProfile::ShowButton(const char* label, void (FriendsWindowProfile::*press)()) {
  ShowNextButton(*this, label, {this, press});
}

void FriendsWindowProfile::Act(void (IFriendWindowAction::*action)(const Ref<ShortUserInfo>&)) {
  (*WindowAction.*action)(shortUserInfo);
  HideWindow();
}

}  // namespace tarvil::social
