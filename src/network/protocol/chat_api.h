/*
 * Binds the chat calls and events to their records. Of the events, only EventChatPublicNewMessages
 * is tied to a server, LobbyServer; the others launch from any.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/social/chat.h"

namespace tarvil::inline network {

namespace ClientApi::chatApi {
inline constexpr ApiMethod<ChatSendData, NoReply> chat_send{"chat.send"};
inline constexpr ApiMethod<ChatGetHistoryParam, ChatGetHistoryReply> chat_get_history{"chat.get_history"};
// Shares its reply record with chat_get_history but takes parameters of its own, so a change to
// ChatGetHistoryReply touches both calls.
inline constexpr ApiMethod<ChatReadHistoryParam, ChatGetHistoryReply> chat_read_history{"chat.read_history"};
}  // namespace ClientApi::chatApi

namespace ClientEvents::chat {
inline constexpr ApiEvent<ChatMessageData> chat_message{"event.chat.message"};
}  // namespace ClientEvents::chat

using EventChatGroupNewMessage = NamedEvent<"event.chat.group.new_message", ChatMessage>;
using EventChatPrivateNewMessage = NamedEvent<"event.chat.private.new_message", PrivateChatUpdateData>;
using EventChatPublicNewMessages =
    NamedEvent<"event.chat.public.new_messages", ChatMessageListData, ServerType::LobbyServer>;

}  // namespace tarvil::inline network
