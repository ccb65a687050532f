#pragma once

#include <memory>
#include <vector>

#include "network/connection/abstract_connection.h"

namespace tarvil::inline network {

struct MessageFromConnection {
  String text;
  std::string data;
  std::shared_ptr<AbstractConnection> connection;
};

/// One listener for several connections. Set the callbacks before connecting: they run on the sockets' threads.
class ConnectsDispather final : public IConnectionEventsListener {
 public:
  ~ConnectsDispather();

  std::shared_ptr<AbstractConnection> AddConnection(const ConnectingInfo& connectingInfo);
  void ConnectEvents(AbstractConnection& connection) { connection.SetEventListener(this); }
  void DiconnectEvents(AbstractConnection& connection) { connection.SetEventListener(nullptr); }

  std::function<void(AbstractConnection&)> onConnect;
  std::function<void(AbstractConnection&, std::string_view bytes)> onDataFromServer;
  std::function<void(AbstractConnection&, const std::string& text)> onStringFromServer;
  std::function<void(AbstractConnection&)> onDisconnect;

 private:
  void EventDataReceived(AbstractConnection& connection, std::string_view data) override;
  void EventConnected(AbstractConnection& connection) override;
  void EventDisconnect(AbstractConnection& connection, const std::string& reason) override;

  std::vector<std::shared_ptr<AbstractConnection>> connections;
};

}  // namespace tarvil::inline network
