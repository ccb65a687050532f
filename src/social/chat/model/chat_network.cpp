/*
 * Sends a message and its peer to the server as one chat_send request, and hands the caller's
 * reply callback on with it, so a refusal is dealt with there.
 */
#include "social/chat/model/chat_network.h"

#include "network/protocol/chat_api.h"

namespace tarvil::social {

TARVIL_REFLECT(ChatNetworkServer, AbstractNetwork) {}
TARVIL_REFLECT(ChatNetworkEmulator, ChatNetworkServer) {}
TARVIL_RECORD(ChatNetwork, Component, Network)

void ChatNetworkServer::SendMessageChat(const String& message, const InputChatPeer& peer,
                                        ReplyCallback<NoReply> onReply) {
  Network().SendWithBlocking(ClientApi::chatApi::chat_send, {.message = message, .peer = peer}, std::move(onReply));
}

}  // namespace tarvil::social
