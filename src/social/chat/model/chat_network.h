#pragma once

#include "network/protocol/chat_api.h"
#include "social/model/abstract_network.h"

namespace tarvil::social {

/// Sends what the player writes. The message is not added here: the lobby pushes it back like anybody's.
class ChatNetworkServer : public AbstractNetwork {
 public:
  virtual void SendMessageChat(const String& message, const InputChatPeer& peer, ReplyCallback<NoReply> onReply);
};

/// Hands a scene's chat tabs their sender.
class ChatNetwork : public Component {
 public:
  Handle<ChatNetworkServer> Network;
};

/// For trying the chat's layout without an account. It sends like the real one.
class ChatNetworkEmulator : public ChatNetworkServer {
 public:
  Ref<AccountInfo> GetAccountInfo() const override { return AccountInfo{.yourUUID = "1"}; }
};

}  // namespace tarvil::social
