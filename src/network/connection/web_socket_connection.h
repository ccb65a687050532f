#pragma once

#include <memory>
#include <mutex>

#include "engine/platform/web_socket.h"
#include "network/connection/abstract_connection.h"

namespace tarvil::inline network {

class WebSocketConnectionImpl final : public AbstractConnection {
 public:
  /// While there is a socket, this only changes the stored target.
  void Connect(const ConnectingInfo& info) override;
  bool IsConnecting() const override { return HasSocket() && webClient->State() == WebSocketState::Connecting; }
  bool IsConnected() const override { return HasSocket() && webClient->IsConnected(); }
  void SendToServer(const std::string& json) override;
  void PingAsync(std::function<void(bool)> completed) override;
  void Disconnect() override;
  void Abort() override { webClient.reset(); }

 private:
  bool HasSocket() const { return webClient && !isDisconnected; }
  WebSocketHandlers MakeHandlers(const ConnectingInfo& info);
  void PingResponse(bool value);

  std::mutex pongMutex;
  std::function<void(bool)> pongHandler;
  /// The socket stays after `Disconnect`, to tell of its close.
  bool isDisconnected = false;
  /// Last, so that its thread has ended before the rest is destroyed.
  std::unique_ptr<WebSocket> webClient;
};

}  // namespace tarvil::inline network
