/*
 * Describes the chat requests, replies and messages to reflection. The list of ChatMessage
 * deliberately omits isRead, which belongs to the client alone; adding it here would make it part
 * of the exchanged data.
 */
#include "network/records/social/chat.h"

namespace tarvil::inline network {

TARVIL_RECORD(InputChatPeer, Record, type, userUuid)
TARVIL_RECORD(ChatSendData, Record, message, peer)
TARVIL_RECORD(ChatGetHistoryParam, Record, peer, limit, fromMessageId)
TARVIL_RECORD(ChatReadHistoryParam, Record, peer, maxId)
TARVIL_RECORD(ChatPeerData, Record, type, user)
TARVIL_RECORD(ChatMessageData, Record, id, message, date, sender, recipient, unread)
TARVIL_RECORD(ChatGetHistoryReply, Record, list)
TARVIL_RECORD(ChatMessage, Record, message, authorID, authorName, authorAvatar, authorRank, authorRankIndex, date,
              partnerUUID)
TARVIL_REFLECT(PrivateChatMessage, ChatMessage) {}
// The last message is a PrivateChatMessage, which adds no fields to ChatMessage, so isRead stays
// out of this record as well.
TARVIL_RECORD(PrivateChatUpdateData, Record, lastMessage, partnerInfo)
TARVIL_RECORD(ChatMessageListData, Record, list)

}  // namespace tarvil::inline network
