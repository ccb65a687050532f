#pragma once

#include <cstdint>
#include <filesystem>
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

/// A stretch of a file on disk, sent from there as it is read.
struct FileBody {
  std::filesystem::path path;
  uint64_t start = 0;
  uint64_t length = 0;
};

struct Response {
  int status = 200;
  std::string body;
  /// Stands for the body when it is set, so that a large file is never held in memory whole.
  std::optional<FileBody> file;
  std::string contentType = "application/json";
  std::string contentRange;

  // What faults ask of the transport.
  double delaySeconds = 0;
  /// Close after so many bytes of the body, though the header promises all of it.
  std::optional<size_t> cutAfter;
  /// Close without a word.
  bool dropped = false;

  uint64_t BodySize() const { return file ? file->length : body.size(); }
  /// Reads a file body into `body`, for a change of its bytes. False when the file cannot be read.
  bool LoadFile();
};

}  // namespace tarvil::standin
