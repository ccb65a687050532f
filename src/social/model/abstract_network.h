#pragma once

#include "engine/scene/component.h"
#include "network/commands/network_reply.h"
#include "network/records/metagame/world.h"
#include "network/records/player/account.h"

namespace tarvil::social {

/// The base of the senders through which the social screens reach the lobby, and which an emulator can replace.
class AbstractNetwork : public Component {
 public:
  virtual Ref<AccountInfo> GetAccountInfo() const;
  virtual bool InConnectToLobbyServer() const;
  virtual void GetModelConfig(ReplyCallback<ModelConfig> onReply);
};

}  // namespace tarvil::social
