#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/player/cards.h"

namespace tarvil::inline network {

/// What the `type` of a chat peer can be.
struct ChatChannels {
  static constexpr const char* public_ = "public";
  static constexpr const char* userChat = "user";
  static constexpr const char* group = "group";
  static constexpr const char* clan = "clan";
  static constexpr const char* support = "support";
  static constexpr const char* system = "system";
  static constexpr const char* unknown = "unknown";
};

/// `userUuid` names the partner of a private chat.
struct InputChatPeer : Record {
  String type;
  String userUuid;
};

struct ChatSendData : Record {
  String message;
  Ref<InputChatPeer> peer;
};

struct ChatGetHistoryParam : Record {
  Ref<InputChatPeer> peer;
  std::optional<int32_t> limit = 50;
  std::optional<int64_t> fromMessageId;
};

struct ChatReadHistoryParam : Record {
  Ref<InputChatPeer> peer;
  int64_t maxId = 0;
};

struct ChatPeerData : Record {
  String type;
  Ref<ShortUserInfo> user;
};

struct ChatMessageData : Record {
  int64_t id = 0;
  String message;
  int64_t date = 0;
  Ref<ChatPeerData> sender;
  Ref<ChatPeerData> recipient;
  bool unread = true;
};

struct ChatGetHistoryReply : Record {
  List<Ref<ChatMessageData>> list;
};

/// The message of the older chat events.
struct ChatMessage : Record {
  String message;
  String authorID;
  String authorName;
  String authorAvatar;
  String authorRank;
  int32_t authorRankIndex = 0;
  int64_t date = 0;
  String partnerUUID;
  /// The client's own flag: never sent or received.
  bool isRead = false;
};

struct PrivateChatMessage : ChatMessage {};

struct PrivateChatUpdateData : Record {
  Ref<PrivateChatMessage> lastMessage;
  Ref<ShortUserInfo> partnerInfo;
};

struct ChatMessageListData : Record {
  List<Ref<ChatMessage>> list;
};

}  // namespace tarvil::inline network
