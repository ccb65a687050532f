#pragma once

#include "engine/async/routine.h"
#include "engine/ui/text/text.h"
#include "metagame/ranks/rank_views.h"
#include "network/records/social/chat.h"
#include "social/pictures/player_images.h"
#include "ui/bindings/card_views.h"
#include "ui/formatters/text_processors.h"

namespace tarvil::social {

class ColorsInChatMessagesAsset : public Asset {
 public:
  Color colorMessageMy;
  Color colorMessageOtherUser;
};

/// The row of one message, as tall as its text needs.
class ChatMessageItem : public Component {
 public:
  virtual void SetInfo(const Ref<ChatMessageData>& message);
  virtual String FormatMessage(const String& text) const { return text; }
  /// An absent card leaves the author's pictures and name out.
  void SetItemUserData(const Ref<ShortUserInfo>& user);
  void SetDate(int64_t unixSeconds);
  Routine UpdateSize();
  void UpdateSizeForce();
  void OnPressThis() { OnPressItem(this); }

  ui::UniEventShortUserInfo shortUserInfo;
  /// Whether there is a card to show.
  SignalBool onHasCard;
  Handle<Text> textMessage;
  Handle<Text> timeSendMessage;
  Handle<AvatarImage> avatarImage;
  Handle<metagame::RankImage> rankImage;
  Handle<FlagImage> flagImage;
  Ref<ui::ConvertDateTimeToString> messageDateTime;
  // The frame behind the avatar, and its sprites (unset for a plain shape) for others' messages and the player's own.
  Handle<Image> backAvatarImage;
  Ref<Sprite> avatarImageGray;
  Ref<Sprite> avatarImageYellow;
  Ref<ColorsInChatMessagesAsset> colors;
  Signal<> setAuthor;
  Signal<> setOther;
  Handle<RectTransform> rootRectItem;
  Handle<RectTransform> textRectTransform;
  /// The row's height beyond that of its text.
  float maxOffsetRect = 50;
  float minSizeItem = 120;

  Callback<Handle<ChatMessageItem>> OnPressItem;
  /// The other player of the message; empty for the player's own in a channel.
  String partnerId;
  int64_t date = 0;
  int64_t id = 0;

 protected:
  void ShowTextAndDate(const ChatMessageData& message);

 private:
  void ShowSide(bool isOwn);
};

/// The row of one private talk, which shows its partner and the start of its newest message.
class ChatLastMessagePrivate : public ChatMessageItem {
 public:
  using ChatMessageItem::SetInfo;

  /// Changes nothing for a partner without stored messages.
  void SetInfo(const String& partnerUuid);
  void UpdateLastMessage() { SetInfo(String(partnerId)); }
  String FormatMessage(const String& text) const override;

  Handle<SceneObject> newMessageDot;
};

/// Switches between sets of colours, each of which goes to its own bindings.
class SetColorText : public Component {
 public:
  struct ColorSet {
    SignalColor OnColor;
    Color color;
  };
  struct ColorSetCollection {
    List<ColorSet> colorSets;
  };

  void SetColorByIndex(int32_t index);

  List<ColorSetCollection> colorSetCollection;
};

}  // namespace tarvil::social
