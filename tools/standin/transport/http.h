#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvil::standin {

/// An HTTP request, or the one that opens a WebSocket.
struct Request {
  /// The path and the query, as they were sent.
  std::string target;
  std::string host;
  /// A proxy in front of the server was reached over TLS.
  bool secure = false;
  std::string range;
  std::string body;

  /// With its percent escapes decoded.
  std::string Path() const;
  std::optional<std::string> Query(std::string_view name) const;
  std::string HttpUrl(std::string_view path) const;
  std::string SocketUrl(std::string_view path) const;
};

struct Response {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::string contentRange;

  // What faults ask of the transport.
  double delaySeconds = 0;
  /// Close after so many bytes of the body, though the header promises all of it.
  std::optional<size_t> cutAfter;
  /// Close without a word.
  bool dropped = false;
};

}  // namespace tarvil::standin
