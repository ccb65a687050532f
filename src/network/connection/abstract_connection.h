#pragma once

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/text/string.h"
#include "network/connection/server_type.h"

namespace tarvil::inline network {

struct ConnectingInfo {
  /// The address without its query, where tokens travel.
  std::string_view UrlForLog() const;

  String WorkUrl;
  ServerType TypeServer = ServerType::Unknown;
};

/// A connection has closed; the message is the socket's reason.
struct DisconnectedException : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Texts for the player about failures of the connection.
struct Strings {
  static constexpr const char* ERROR = "Внутренняя ошибка.";
  static constexpr const char* NOSESSIONID = "Ошибка сессии.";
  static constexpr const char* ERROR_PARSER = "Ошибка парсера.";
};

class AbstractConnection;

/// Hears of a connection on the socket's thread.
class IConnectionEventsListener {
 public:
  virtual void EventDataReceived(AbstractConnection& connection, std::string_view data) = 0;
  virtual void EventConnected(AbstractConnection& connection) = 0;
  virtual void EventDisconnect(AbstractConnection& connection, const std::string& reason) = 0;

 protected:
  ~IConnectionEventsListener() = default;
};

/// One link to one server. The main thread calls it.
class AbstractConnection {
 public:
  virtual ~AbstractConnection() = default;

  /// These two still answer after the close.
  const ConnectingInfo& GetConnectingInfo() const { return connectingInfo; }
  ServerType GetServerType() const { return connectingInfo.TypeServer; }
  String GetConnectedUrl() const { return connectingInfo.WorkUrl; }
  /// The listener calls `Abort` before it goes away.
  void SetEventListener(IConnectionEventsListener* listener) { eventListener = listener; }

  virtual void Connect(const ConnectingInfo& info) { connectingInfo = info; }
  virtual bool IsConnecting() const = 0;
  /// Open, or being closed by the server.
  virtual bool IsConnected() const = 0;
  virtual void SendToServer(const std::string& json) = 0;
  /// `completed` runs once, on any thread: with true for the pong, with false when no ping went out or a newer one did.
  virtual void PingAsync(std::function<void(bool)> completed) { completed(false); }
  /// It counts as not connected at once; the listener hears of the close later.
  virtual void Disconnect() = 0;
  /// Cuts the connection without a notice. None is under way when this returns.
  virtual void Abort() = 0;

 protected:
  void OnEventDataReceived(std::string_view data);
  void OnEventConnected();
  void OnEventDisconnect(const std::string& reason);

 private:
  std::atomic<IConnectionEventsListener*> eventListener = nullptr;
  ConnectingInfo connectingInfo;
};

}  // namespace tarvil::inline network
