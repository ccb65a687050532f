#include "network/connection/connects_dispather.h"

#include "engine/base/core/errors.h"
#include "engine/base/text/text.h"
#include "network/connection/web_socket_connection.h"

namespace tarvil::inline network {

ConnectsDispather::~ConnectsDispather() {
  for (const auto& connection : connections) connection->Abort();
}

std::shared_ptr<AbstractConnection> ConnectsDispather::AddConnection(const ConnectingInfo& connectingInfo) {
  const auto connection = connections.emplace_back(std::make_shared<WebSocketConnectionImpl>());
  ConnectEvents(*connection);
  connection->Connect(connectingInfo);
  return connection;
}

void ConnectsDispather::EventDataReceived(AbstractConnection& connection, std::string_view data) {
  if (onDataFromServer) onDataFromServer(connection, data);
  if (onStringFromServer) Guarded([&] { onStringFromServer(connection, DecodeUtf8(data)); });
}

void ConnectsDispather::EventConnected(AbstractConnection& connection) {
  if (onConnect) onConnect(connection);
}

void ConnectsDispather::EventDisconnect(AbstractConnection& connection, const std::string&) {
  if (onDisconnect) onDisconnect(connection);
}

}  // namespace tarvil::inline network
