/*
 * Fills a message row from its data and fits its height to the text. SetInfo works out whose
 * message it is and who the other player is, then passes the author's card, the text and the date
 * to helpers that the private talk preview shares. The preview starts from a partner's newest
 * message instead and overrides FormatMessage, through which ShowTextAndDate takes the text.
 * SetColorText stands apart from the rows and sends each colour of a chosen collection to its own
 * bindings.
 */
#include "social/chat/chat_message_item.h"

#include "core/game_state/game_info.h"
#include "engine/async/waits.h"
#include "engine/base/text/text.h"
#include "engine/ui/canvas/canvas.h"
#include "social/chat/model/chat_service.h"

namespace tarvil::social {

TARVIL_RECORD(ColorsInChatMessagesAsset, Asset, colorMessageMy, colorMessageOtherUser)

TARVIL_REFLECT(ChatMessageItem, Component) {
  TARVIL_FIELDS(shortUserInfo, onHasCard, textMessage, timeSendMessage, avatarImage, rankImage, flagImage,
                messageDateTime, backAvatarImage, avatarImageGray, avatarImageYellow, colors, setAuthor, setOther,
                rootRectItem, textRectTransform, maxOffsetRect, minSizeItem);
  TARVIL_METHODS(OnPressThis, UpdateSizeForce);
}

TARVIL_REFLECT(ChatLastMessagePrivate, ChatMessageItem) {
  TARVIL_FIELDS(newMessageDot);
  TARVIL_METHODS(UpdateLastMessage);
}

TARVIL_REFLECT(SetColorText::ColorSet) { TARVIL_FIELDS(OnColor, color); }
TARVIL_REFLECT(SetColorText::ColorSetCollection) { TARVIL_FIELDS(colorSets); }
TARVIL_REFLECT(SetColorText, Component) {
  TARVIL_FIELDS(colorSetCollection);
  type.Property<nullptr, &Self::SetColorByIndex>("setColorByIndex");
}

void ChatMessageItem::SetInfo(const Ref<ChatMessageData>& message) {
  const bool isSignedIn = GameInfo::Get().AccountInfo != nullptr;
  // Without account info no author is looked up: the side stays as it was and the row shows no
  // card.
  const Ref<ShortUserInfo> author = isSignedIn ? ChatMessageDataExt::UserOf(message->sender) : nullptr;
  const bool isOwn = author && author->uuid == OwnUuid();
  // For the player's own message the other player is the recipient, otherwise the author.
  const Ref<ShortUserInfo> partner = isOwn ? ChatMessageDataExt::UserOf(message->recipient) : author;
  partnerId = partner ? partner->uuid : String();
  if (isSignedIn) ShowSide(isOwn);
  SetItemUserData(author);
  ShowTextAndDate(*message);
}

void ChatMessageItem::ShowSide(bool isOwn) {
  backAvatarImage->SetSprite(isOwn ? avatarImageYellow : avatarImageGray);
  backAvatarImage->SetColor(isOwn ? colors->colorMessageMy : colors->colorMessageOtherUser);
  (isOwn ? setAuthor : setOther).Invoke();
}

void ChatMessageItem::SetItemUserData(const Ref<ShortUserInfo>& user) {
  // A row from the pool still holds the card of its last author.
  onHasCard.Invoke(user != nullptr);
  if (!user) return;
  avatarImage->SetAvatar(user->avatar);
  rankImage->SetRank(user->rankindex);
  flagImage->SetFlag(user->flag);
  shortUserInfo.Invoke(user);
}

void ChatMessageItem::ShowTextAndDate(const ChatMessageData& message) {
  id = message.id;
  textMessage->SetText(FormatMessage(message.message));
  SetDate(message.date);
  if (sceneObject->IsActiveInHierarchy()) UpdateSize();
}

void ChatMessageItem::SetDate(int64_t unixSeconds) {
  date = unixSeconds;
  timeSendMessage->SetText(messageDateTime->Convert(DateTime::FromUnixSeconds(unixSeconds)));
}

// Measures twice: at once after a forced canvas update, so that a reused row does not keep the
// height of its last text for a frame, and again a frame later, to take up a preferred height that
// has changed since.
Routine ChatMessageItem::UpdateSize() {
  Canvas::ForceUpdate();
  UpdateSizeForce();
  co_await NextFrame();
  UpdateSizeForce();
}

void ChatMessageItem::UpdateSizeForce() {
  if (!rootRectItem || !textRectTransform) return;
  // With the defaults of 50 and 120, a text 40 high gives max(90, 120) = 120, and one 200 high
  // gives 250.
  rootRectItem->SetHeight(std::max(textRectTransform->PreferredHeight() + maxOffsetRect, minSizeItem));
}

void ChatLastMessagePrivate::SetInfo(const String& partnerUuid) {
  const Ref<ChatMessageData> message = Chat().GetLastPrivateMessagesByUuid(partnerUuid);
  if (!message) return;
  partnerId = partnerUuid;
  SetItemUserData(ChatMessageDataExt::GetPartnerShortUserInfo(message));
  ShowTextAndDate(*message);
  newMessageDot->SetActive(message->unread);
}

String ChatLastMessagePrivate::FormatMessage(const String& text) const {
  constexpr int kPreviewLength = 30;
  // The length is counted in UTF-16 units: a text of 30 stays whole, while one of 31 is cut to 30
  // and gets the dots.
  return Utf16Length(text) > kPreviewLength ? String(Utf16Prefix(text, kPreviewLength) + "...") : text;
}

// The index must be that of an existing collection, as it is not checked here.
void SetColorText::SetColorByIndex(int32_t index) {
  for (ColorSet& set : colorSetCollection[index].colorSets) set.OnColor.Invoke(set.color);
}

}  // namespace tarvil::social
