#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tarvil::standin {

class Server;

/// Serves HTTP and WebSocket on this thread until SIGINT or SIGTERM. `onReady` gets the port that was bound.
/// Throws when the address cannot be taken.
void Listen(Server& server, const std::string& host, uint16_t port, const std::function<void(uint16_t)>& onReady);

}  // namespace tarvil::standin
