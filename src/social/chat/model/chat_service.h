#pragma once

#include <map>

#include "core/services/service.h"
#include "engine/base/core/event.h"
#include "engine/base/data/ordered_map.h"
#include "engine/scene/component.h"
#include "network/commands/network_reply.h"
#include "network/records/player/account.h"
#include "network/records/social/chat.h"

namespace tarvil::social {

using ChatMessages = List<Ref<ChatMessageData>>;

struct MessageInfo {
  String channelType;
  /// True for a whole history, which replaces what is shown; false for new messages.
  bool isClean = false;
};

using ChatListener = Callback<MessageInfo, ChatMessages>;

struct ChatMessageDataExt {
  /// The side of a message that is not the player; absent when there is none.
  static Ref<ShortUserInfo> GetPartnerShortUserInfo(const Ref<ChatMessageData>& message);
  static Ref<ShortUserInfo> UserOf(const Ref<ChatPeerData>& peer) { return peer ? peer->user : nullptr; }
};

/// The listeners of each type of channel. One that is added twice is held once.
class ListChatChannelListeners {
 public:
  void Add(const String& channelType, const ChatListener& listener);
  void Remove(const String& channelType, const ChatListener& listener);
  void Notify(const MessageInfo& info, const ChatMessages& messages) const;

 private:
  std::map<String, Event<MessageInfo, ChatMessages>> dictListeners;
};

/// The history of each channel and private talk, with what is unread in it. It is loaded after the first sign-in and
/// after a change of region; otherwise, also across reconnections, it grows by the messages that the lobby pushes.
class ChatService : public Component, public IService {
 public:
  static Handle<ChatService> Create();

  void SubscribeToChannelMessages(const String& channelType, const ChatListener& listener) {
    listChatChannelListeners.Add(channelType, listener);
  }
  void UnsubscribeToChannelMessages(const String& channelType, const ChatListener& listener) {
    listChatChannelListeners.Remove(channelType, listener);
  }

  /// Oldest first; absent for a channel without a history.
  ChatMessages GetMessages(const String& channelType) const;
  /// The newest message of each talk, in the order in which the talks became known.
  ChatMessages GetAllLastPrivateMessages() const;
  Ref<ChatMessageData> GetLastPrivateMessagesByUuid(const String& partnerUuid) const;
  /// Without a type: of all channels, but not of the private talks.
  int32_t GetCountUnreadMessages(const String& channelType = {}) const;
  int32_t GetCountPrivateUnreadMessages() const;

  void RequestPrivateMessagesByUUID(const String& partnerUuid);
  // With a partner these two concern that talk, and otherwise the channel.
  void SendToServerMessagesIsRead(const String& channelType, const String& partnerUuid = {});
  void SetMessagesIsRead(const String& channelType, const String& partnerUuid = {});
  /// The histories are loaded anew with the next update of the account.
  void SwitchChannel(int32_t regionId);

  /// Asks the chat screen to open its group tab when it next gains the focus.
  bool OpenGroupAfterFocus = false;
  Event<> OnUpdateUnreadMessages;

 private:
  /// By id, which grows with time.
  using History = std::map<int64_t, Ref<ChatMessageData>>;

  void OnCreate() override;
  void OnAccountInfoUpdate(const Ref<AccountInfo>& account);
  void GetAllMessages();
  void RequestHistory(const InputChatPeer& peer, int32_t limit);
  void OnGetAllMessages(const NetworkReply<ChatGetHistoryReply>& reply, const String& channelType);
  void ReplaceChannel(const String& channelType, const ChatMessages& messages);
  void ReplaceTalks(const ChatMessages& messages);
  void OnChatMessage(const Ref<ChatMessageData>& message);
  /// Null when the message does not say where it belongs.
  History* HistoryFor(const ChatMessageData& message);
  const History& HistoryOf(const String& channelType, const String& partnerUuid) const;
  int64_t CalcMaxMessageId(const String& channelType, const String& partnerUuid) const;

  OrderedMap<String, History> MessagesChannelDict;
  /// By the partner's uuid.
  OrderedMap<String, History> PrivateMessages;
  ListChatChannelListeners listChatChannelListeners;
  bool isForceUpdate = true;
};

/// The registered service.
ChatService& Chat();

}  // namespace tarvil::social
