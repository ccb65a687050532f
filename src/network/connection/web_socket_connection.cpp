#include "network/connection/web_socket_connection.h"

#include <atomic>
#include <memory>

#include "engine/base/core/log.h"
#include "engine/reflect/enums.h"

namespace tarvil::inline network {

void WebSocketConnectionImpl::Connect(const ConnectingInfo& info) {
  if (HasSocket()) return AbstractConnection::Connect(info);

  Abort();
  AbstractConnection::Connect(info);
  Log::Info("Connect to {}", info.UrlForLog());
  isDisconnected = false;
  webClient = std::make_unique<WebSocket>(info.WorkUrl, MakeHandlers(info));
  webClient->Connect();
}

WebSocketHandlers WebSocketConnectionImpl::MakeHandlers(const ConnectingInfo& info) {
  // Each socket opens and closes once; a second notice would reconnect or resend twice, so it only shows in the log.
  struct Notices {
    std::atomic<bool> opened = false;
    std::atomic<bool> closed = false;
  };
  const auto notices = std::make_shared<Notices>();
  return {
      .onOpen =
          [this, notices] {
            if (notices->opened.exchange(true)) return Log::Error("A one-shot callback ran twice: socket open");
            OnEventConnected();
          },
      .onMessage = [this](std::string_view data) { OnEventDataReceived(data); },
      .onPong = [this] { PingResponse(true); },
      .onError = [](const std::string& message) { Log::Warning("WebSocketConnectionImpl.OnError({})", message); },
      .onClose =
          [this, info, notices](const std::string& reason, uint16_t code) {
            if (notices->closed.exchange(true)) return Log::Error("A one-shot callback ran twice: socket close");
            OnEventDisconnect(reason);
            Log::Info("Connection close. address = {}, type = {}, reason = {}, code = {}", info.UrlForLog(),
                      EnumName(info.TypeServer), reason, code);
          },
  };
}

void WebSocketConnectionImpl::SendToServer(const std::string& json) {
  if (HasSocket() && !webClient->Send(json)) Log::Error("A message was not sent: the connection is not open.");
}

void WebSocketConnectionImpl::PingAsync(std::function<void(bool)> completed) {
  PingResponse(false);
  {
    const std::scoped_lock lock(pongMutex);
    pongHandler = std::move(completed);
  }
  if (!HasSocket()) return PingResponse(false);
  webClient->Ping([this](bool sent) {
    if (!sent) PingResponse(false);
  });
}

void WebSocketConnectionImpl::PingResponse(bool value) {
  std::unique_lock lock(pongMutex);
  const auto handler = std::exchange(pongHandler, nullptr);
  lock.unlock();
  if (handler) handler(value);
}

void WebSocketConnectionImpl::Disconnect() {
  if (!HasSocket()) return;
  isDisconnected = true;
  webClient->Close();
}

}  // namespace tarvil::inline network
