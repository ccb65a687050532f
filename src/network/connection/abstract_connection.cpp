#include "network/connection/abstract_connection.h"

#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline network {

TARVIL_ENUM(ServerType, Authorization, LobbyServer, GameServer, Unknown)

std::string_view ConnectingInfo::UrlForLog() const {
  const std::string_view url = WorkUrl;
  return url.substr(0, url.find('?'));
}

void AbstractConnection::OnEventDataReceived(std::string_view data) {
  if (auto* listener = eventListener.load()) listener->EventDataReceived(*this, data);
}

void AbstractConnection::OnEventConnected() {
  Log::Info("Connected");
  if (auto* listener = eventListener.load()) listener->EventConnected(*this);
}

void AbstractConnection::OnEventDisconnect(const std::string& reason) {
  if (auto* listener = eventListener.load()) listener->EventDisconnect(*this, reason);
}

}  // namespace tarvil::inline network
