/*
 * Carries a press on a gift or invite button to the server and shows what the taken gifts held. A
 * gift exchange starts in SendGifts or TakeGifts, goes through the matching OnPress method to the
 * network, and comes back through OnSuccess. The friends' flags are marked before the caller's
 * onDone runs, so a redraw made there already sees them. Taking also opens the summary window
 * between those two steps.
 */
#include "social/friends/friend_window_action.h"

#include "core/localization/localization.h"
#include "engine/base/data/ordered_map.h"
#include "engine/base/text/format.h"
#include "network/protocol/group_api.h"
#include "social/friends/model/friends_service.h"

namespace tarvil::social {

TARVIL_REFLECT(FriendsWindowGetGift, Component) {
  TARVIL_FIELDS(modalWindow, textGifts, labelNothing);
  TARVIL_METHODS(HideWindow);
}

TARVIL_REFLECT(IFriendWindowAction, Component) {}
TARVIL_RECORD(FriendWindowItemActionHandles, IFriendWindowAction, network, windowGetGift)

namespace {

FriendSendUidsParam UuidsOf(const List<Ref<ShortUserInfo>>& users) {
  return {.friendsUuids = users.Select([](const Ref<ShortUserInfo>& user) { return user->uuid; })};
}

template <class Reply>
ReplyCallback<Reply> OnSuccess(Callback<Ref<Reply>> receiver) {
  // A reply with an error or without data ends here. Receivers may therefore dereference their
  // argument, and onDone does not run after a failure.
  return [receiver](const NetworkReply<Reply>& reply) {
    if (!reply.HasError() && reply.data) receiver(reply.data);
  };
}

/// What the player gained, as his wallet counts it.
String GiftLine(const String& name, int64_t amount) { return Format("{0}: +{1}\n", name, amount); }

}  // namespace

void FriendsWindowGetGift::ShowWindow(const GiftResults& results) {
  UpdateLabel(results);
  modalWindow->Show();
}

// Adds up the whole batch before writing. Accepted gifts of 50 and 30 gold beside a refused one of
// 20 give a single gold line with +80.
void FriendsWindowGetGift::UpdateLabel(const GiftResults& results) {
  int64_t gold = 0;
  int64_t crystals = 0;
  OrderedMap<String, int64_t> bonuses;
  for (const auto& result : results) {
    // A refused take names what the gift would have been; the player did not receive it.
    if (!result || !result->gift || !result->failCause.empty()) continue;
    const GiftData& gift = *result->gift;
    gold += gift.gold;
    crystals += gift.crystals;
    // Gifts with the same bonus id share one entry, so counts of 2 and 3 end up as one line with
    // +5.
    if (gift.bonus) bonuses[gift.bonus->id] += gift.bonus->count;
  }

  String text;
  // A zero sum adds no line. The text stays empty only if there is no gold, no crystals and no
  // bonus, and the label below relies on that.
  if (gold > 0) text += GiftLine(Localization::GetShop("Gold"), gold);
  if (crystals > 0) text += GiftLine(Localization::GetShop("Crystals"), crystals);
  for (const auto& [bonusId, count] : bonuses) text += GiftLine(Localization::GetBonusEnum(bonusId), count);
  textGifts->SetText(text);
  labelNothing->SetActive(text.empty());
}

void IFriendWindowAction::SendGifts(const List<User>& users, Callback<> onDone) {
  OnPressSendGifts(users, [onDone](const Ref<FriendsSendGiftResponse>& reply) {
    Friends().MarkGiftsSent(reply->list);
    onDone();
  });
}

void IFriendWindowAction::TakeGifts(const List<User>& users, Callback<> onDone) {
  const auto onTaken = [this, onDone](const Ref<FriendsTakeGiftResponse>& reply) {
    Friends().MarkGiftsTaken(reply->list);
    OnShowWindowTakeGifts(reply->list);
    onDone();
  };
  OnPressGetGifts(users, {this, onTaken});
}

void FriendWindowItemActionHandles::OnPressSendGifts(const List<User>& users,
                                                     Callback<Ref<FriendsSendGiftResponse>> onSent) {
  // With no users nothing is sent and onSent is not called, so a button must not wait for onDone
  // after an empty list.
  if (!users.empty()) network->Network->OnSendGifts(UuidsOf(users), OnSuccess(std::move(onSent)));
}

void FriendWindowItemActionHandles::OnPressGetGifts(const List<User>& users,
                                                    Callback<Ref<FriendsTakeGiftResponse>> onTaken) {
  if (!users.empty()) network->Network->OnTakeGifts(UuidsOf(users), OnSuccess(std::move(onTaken)));
}

void FriendWindowItemActionHandles::OnShowWindowTakeGifts(const GiftResults& results) {
  // Without a window the gifts are still marked as taken and onDone still runs.
  if (windowGetGift) windowGetGift->ShowWindow(results);
}

void FriendWindowItemActionHandles::OnPressInviteToGroup(const User& user) {
  // Goes past the `network` handle, so an emulator set there does not keep this command from being
  // sent.
  Network().SendWithBlocking(ClientApi::groupApi::invites_group_send, {.userUUID = user->uuid});
}

}  // namespace tarvil::social
