#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tarvil::inline engine {

class HttpExchange;

/// Only "http" and "https" addresses are served. Redirects are followed.
struct HttpRequest {
  std::string url;
  /// Sent as they stand: `{{"Range", "bytes=100-"}}`.
  std::vector<std::pair<std::string, std::string>> headers;
  /// Makes the request a POST.
  std::optional<std::string> body;
  /// From the start until the headers of the answer are in.
  std::chrono::milliseconds responseTimeout{30'000};
  /// The longest silence in the body of the answer.
  std::chrono::milliseconds readTimeout{30'000};
};

struct HttpError : std::runtime_error {
  enum class Kind {
    Network,
    Timeout,
    /// The server answered with a status of 400 or more.
    Status,
    /// The server closed the connection before the length it had promised.
    Cut,
  };

  HttpError(Kind kind, const std::string& message) : runtime_error(message), kind(kind) {}

  Kind kind;
};

struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  /// Empty after an error.
  std::string body;
  /// Empty on success.
  std::string error;

  bool IsError() const { return !error.empty(); }
  bool IsHttpError() const { return status >= 400; }
  bool IsNetworkError() const { return IsError() && !IsHttpError(); }
};

/// A request whose answer is gathered in memory by a thread of its own, so that it ends between two frames rather
/// than a little on each. `Poll` never blocks; destroying it stops it.
class HttpTransfer {
 public:
  static constexpr size_t kMaxBodySize = 64 * 1024 * 1024;

  explicit HttpTransfer(const HttpRequest& request);
  ~HttpTransfer();

  /// Tells whether the transfer has ended.
  bool Poll();
  bool IsDone() const { return !exchange; }
  /// Filled once the transfer has ended.
  const HttpResponse& Response() const { return response; }

 private:
  void Run();

  std::unique_ptr<HttpExchange> exchange;
  HttpResponse response;
  std::atomic<bool> ended = false;
  std::atomic<bool> stopping = false;
  std::thread worker;
};

/// A request whose answer a worker thread reads block by block. Both the constructor and `Read` block; they throw
/// `HttpError`, or `Cancelled` within moments of `isCancelled` turning true.
class HttpStream {
 public:
  /// Returns once the headers of a successful answer are in.
  explicit HttpStream(const HttpRequest& request, std::function<bool()> isCancelled = {});
  ~HttpStream();

  int Status() const;
  /// Of this answer, so of the range for a ranged one; -1 when the server names none.
  int64_t ContentLength() const;
  /// Gives the number of bytes read, and 0 at the end. All that arrived is handed out before a failure is thrown.
  size_t Read(std::span<char> buffer);

 private:
  void WaitUntil(const std::function<bool()>& ready);

  std::unique_ptr<HttpExchange> exchange;
  std::function<bool()> isCancelled;
};

}  // namespace tarvil::inline engine
