#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace tarvil::inline engine {

enum class WebSocketState { Connecting, Open, Closing, Closed };

/// These run on the socket's thread, one at a time, in the order of the events. Any may be left empty.
struct WebSocketHandlers {
  std::function<void()> onOpen;
  /// The bytes of a whole text or binary message, valid until the handler returns.
  std::function<void(std::string_view data)> onMessage;
  std::function<void()> onPong;
  /// `onClose` follows.
  std::function<void(const std::string& message)> onError;
  /// Comes last and exactly once, also when the connection never opened.
  std::function<void(const std::string& reason, uint16_t code)> onClose;
};

struct WebSocketLimits {
  std::chrono::milliseconds connectTimeout{15'000};
  /// How long the peer has to finish a close before the connection is cut.
  std::chrono::milliseconds closeTimeout{2000};
  /// A larger message closes the connection.
  size_t maxMessageSize = 16 * 1024 * 1024;
};

/// One client connection to a "ws" or "wss" address, served by a thread of its own. Any thread may call it, a handler
/// included, and no call waits for the network.
class WebSocket {
 public:
  static constexpr uint16_t kNormalClosure = 1000;
  static constexpr uint16_t kAbnormalClosure = 1006;
  static constexpr uint16_t kMessageTooBig = 1009;

  WebSocket(const std::string& url, WebSocketHandlers handlers, WebSocketLimits limits = {});
  /// Cuts the connection and waits for a handler that is running; none runs afterwards. So keep the socket after
  /// `Close` to hear `onClose`, and do not destroy it under a lock that a handler takes. A handler may destroy it.
  ~WebSocket();

  /// Starts connecting; later calls do nothing. A bad address is reported like any other failure to connect.
  void Connect();
  /// Queues a text message. False, and nothing is sent, unless the socket is open.
  bool Send(std::string text);
  /// Queues a ping. `onSent` hears whether it went out: at once, on the caller's thread, when the socket is not open.
  void Ping(std::function<void(bool sent)> onSent = {});
  /// Sends what is queued, then closes. `onClose` comes even when the peer stays silent.
  void Close();

  WebSocketState State() const;
  /// Open or closing.
  bool IsConnected() const;

 private:
  class Session;

  std::shared_ptr<Session> session;
  std::once_flag started;
  std::thread thread;
};

}  // namespace tarvil::inline engine
