/*
 * Supplies the default, live answers of the social senders, from the shared game state and the
 * network controller; being virtual, each can be overridden separately.
 */
#include "social/model/abstract_network.h"

#include "core/game_state/game_info.h"
#include "network/client/network_controller.h"
#include "network/protocol/model_api.h"

namespace tarvil::social {

TARVIL_REFLECT(AbstractNetwork, Component) {}

Ref<AccountInfo> AbstractNetwork::GetAccountInfo() const { return GameInfo::Get().AccountInfo; }

bool AbstractNetwork::InConnectToLobbyServer() const { return Network().IsConnectToServer(ServerType::LobbyServer); }

void AbstractNetwork::GetModelConfig(ReplyCallback<ModelConfig> onReply) {
  // The caller's callback gets the reply unfiltered, errors included.
  Network().Send(ClientApi::model::model_config, std::move(onReply));
}

}  // namespace tarvil::social
