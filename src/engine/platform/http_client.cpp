/*
 * Runs HTTP requests on libcurl's multi interface, so that a transfer advances in small steps and
 * can be stopped between them. `HttpExchange` holds one request with its deadline and outcome, and
 * curl fills it through callbacks that run inside `Step`. `HttpTransfer` drives it on a thread of
 * its own and hands the result over through an atomic flag, while `HttpStream` drives it on the
 * reader's thread. Both repeat one cycle: step, look at the outcome, wait briefly for the network.
 */
#include "engine/platform/http_client.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/core/errors.h"
#include "engine/base/text/text.h"
#include "engine/platform/address.h"

namespace tarvil::inline engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr long kBufferSize = 256 * 1024;
// The longest single wait, and so about the longest time for which a silent network can hide a
// cancel.
constexpr int kCancelCheckMilliseconds = 20;
constexpr int kFirstErrorStatus = 400;

HttpError::Kind KindOf(CURLcode code) {
  if (code == CURLE_PARTIAL_FILE) return HttpError::Kind::Cut;
  return code == CURLE_OPERATION_TIMEDOUT ? HttpError::Kind::Timeout : HttpError::Kind::Network;
}

}  // namespace

/// One request and its answer, moved on by `Step`.
class HttpExchange {
 public:
  // A malformed address ends the exchange here without a throw: the first `Step` then returns at
  // once and the owner finds `error` set. The handle joins the driver last, when its options are
  // complete.
  explicit HttpExchange(const HttpRequest& request)
      : readTimeout(request.readTimeout), deadline(Clock::now() + request.responseTimeout) {
    SetTarget(request.url);
    SetContent(request);
    Set(CURLOPT_BUFFERSIZE, kBufferSize);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Stopping a transfer must not wait for a name look-up.
    Set(CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(driver.get(), handle.get());
  }
  // curl keeps `this` for the callbacks, so the object must stay where it is.
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;
  // The handle must leave the driver before either is cleaned up, and the members are destroyed
  // only after this body.
  ~HttpExchange() { curl_multi_remove_handle(driver.get(), handle.get()); }

  /// Does what can be done without waiting.
  void Step() {
    if (ended) return;
    int count = 0;
    const CURLMcode result = curl_multi_perform(driver.get(), &count);
    if (result != CURLM_OK) return Fail(HttpError::Kind::Network, curl_multi_strerror(result));
    // The status is 0 until an answer begins. An error status ends the exchange at once, without
    // waiting for the rest of its body.
    if (Status() >= kFirstErrorStatus) return Fail(HttpError::Kind::Status, fmt::format("HTTP error {}", Status()));

    if (const CURLMsg* outcome = curl_multi_info_read(driver.get(), &count)) {
      ended = true;
      if (const CURLcode code = outcome->data.result; code != CURLE_OK) Fail(KindOf(code), curl_easy_strerror(code));
    } else if (Clock::now() > deadline) {
      Fail(HttpError::Kind::Timeout, "The request timed out.");
    }
  }

  void WaitForNetwork() { curl_multi_poll(driver.get(), nullptr, 0, kCancelCheckMilliseconds, nullptr); }
  /// Ends a `WaitForNetwork` of another thread early.
  void Wake() { curl_multi_wakeup(driver.get()); }

  void Fail(HttpError::Kind kind, const std::string& message) {
    ended = true;
    error.emplace(kind, message);
  }

  int Status() const { return static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE)); }
  int64_t ContentLength() const { return Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); }

  /// The headers of a successful answer are in.
  bool answered = false;
  bool ended = false;
  std::optional<HttpError> error;
  /// Where the body goes while a reader waits for it, and how much of it is filled; what does not fit goes to
  /// `received`.
  std::span<char> target;
  size_t filled = 0;
  /// The bytes of the body that nobody has taken yet.
  std::string received;

 private:
  static CURL* NewHandle() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_easy_init();
  }

  // Called for each header line; the blank one closes a block. A redirect has a block of its own,
  // but 302 / 100 is 3, so only the final success counts as an answer.
  static size_t OnHeader(char* bytes, size_t, size_t size, void* self) {
    auto& exchange = *static_cast<HttpExchange*>(self);
    const bool isSuccess = exchange.Status() / 100 == 2;
    if (isSuccess && IsBlank({bytes, size})) exchange.Heard();
    return size;
  }

  static size_t OnBody(char* bytes, size_t, size_t size, void* self) {
    auto& exchange = *static_cast<HttpExchange*>(self);
    // Any other return value would make curl abort with a write error and hide the status, so the
    // bytes are dropped but reported as taken.
    if (exchange.Status() >= kFirstErrorStatus) return size;
    // With a target of 100 bytes and 60 filled, a block of 70 puts 40 there and 30 into
    // `received`. The subtraction is unsigned, so `filled` must not exceed the target's size while
    // a step runs.
    const size_t direct = std::min(size, exchange.target.size() - exchange.filled);
    std::copy_n(bytes, direct, exchange.target.data() + exchange.filled);
    exchange.filled += direct;
    exchange.received.append(bytes + direct, size - direct);
    exchange.Heard();
    return size;
  }

  void Heard() {
    answered = true;
    // Each block of the body moves the deadline, so a long download may go on as long as it is not
    // silent.
    deadline = Clock::now() + readTimeout;
  }

  void SetTarget(const std::string& address) {
    const std::string escaped = Replace(address, " ", "%20");
    const std::optional<Url> url = Url::Parse(escaped);
    if (!url) return Fail(HttpError::Kind::Network, "The address is malformed.");
    Set(CURLOPT_URL, escaped.c_str());
    // `Url::Parse` also accepts schemes that curl does not support; these lists narrow them, the
    // second one for the targets of redirects.
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps a proxy's reply to CONNECT away from `OnHeader`, which waits for the answer itself.
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // An empty string turns off even a proxy named in the environment, which could not reach this
    // machine's own loopback address.
    if (IsLoopbackHost(url->host)) Set(CURLOPT_PROXY, "");
  }

  void SetContent(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
      headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    // curl keeps the pointer and does not copy the list, so the list is a member and is declared
    // before the handle, to be freed after it.
    Set(CURLOPT_HTTPHEADER, headers.get());
    if (!request.body) return;
    // The size has to come first: curl copies that many bytes in the next call, and without it
    // would stop at the first zero byte.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
  }

  // The call is variadic and converts nothing, so the value must already have the type that the
  // option expects, such as `1L` rather than `1`.
  void Set(CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); }

  template <class T>
  T Info(CURLINFO what) const {
    T value{};
    curl_easy_getinfo(handle.get(), what, &value);
    return value;
  }

  std::chrono::milliseconds readTimeout;
  Clock::time_point deadline;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{NewHandle(), &curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), &curl_multi_cleanup};
};

// `worker` is the last member, so the exchange and both flags exist before `Run` starts to use
// them.
HttpTransfer::HttpTransfer(const HttpRequest& request)
    : exchange(std::make_unique<HttpExchange>(request)), worker([this] { Run(); }) {}

HttpTransfer::~HttpTransfer() {
  // Set before the wake, so that the thread finds it when its wait ends.
  stopping = true;
  if (exchange) exchange->Wake();
  if (worker.joinable()) worker.join();
}

void HttpTransfer::Run() {
  while (!stopping) {
    exchange->Step();
    // Tested after each step, so the body can exceed the limit by no more than one step brought
    // in.
    if (exchange->received.size() > kMaxBodySize) exchange->Fail(HttpError::Kind::Network, "The answer is too large.");
    if (exchange->ended) break;
    exchange->WaitForNetwork();
  }
  // Comes last: from here on the thread leaves the exchange alone, and `Poll` may take it.
  ended = true;
}

bool HttpTransfer::Poll() {
  if (IsDone()) return true;
  if (!ended) return false;
  // The thread has left its loop, so this join is brief. After it the exchange belongs to the
  // caller alone.
  worker.join();

  response.status = exchange->Status();
  if (exchange->error) {
    response.error = exchange->error->what();
  } else {
    response.body = std::move(exchange->received);
  }
  // This is what makes `IsDone` true, so the response must be complete by now.
  exchange.reset();
  return true;
}

HttpStream::HttpStream(const HttpRequest& request, std::function<bool()> isCancelled)
    : exchange(std::make_unique<HttpExchange>(request)), isCancelled(std::move(isCancelled)) {
  WaitUntil([this] { return exchange->answered; });
}

HttpStream::~HttpStream() = default;

int HttpStream::Status() const { return exchange->Status(); }
int64_t HttpStream::ContentLength() const { return exchange->ContentLength(); }

// Bytes left over from an earlier block go out first, to keep the order of the body. The buffer
// must have room, since 0 stands for the end.
size_t HttpStream::Read(std::span<char> buffer) {
  std::string& received = exchange->received;
  if (!received.empty()) {
    const size_t count = received.copy(buffer.data(), buffer.size());
    received.erase(0, count);
    return count;
  }
  // The body goes straight into the reader's buffer, without a copy on the way.
  exchange->target = buffer;
  exchange->filled = 0;
  // Runs on a throw too, so that the exchange does not keep a pointer into the reader's buffer.
  const ScopeGuard detach([&] { exchange->target = {}; });
  WaitUntil([&] { return exchange->filled > 0; });
  return exchange->filled;
}

void HttpStream::WaitUntil(const std::function<bool()>& ready) {
  while (true) {
    if (isCancelled && isCancelled()) throw Cancelled();
    if (!ready()) exchange->Step();
    // Readiness is looked at before the error, so bytes that came in the same step as a failure
    // are still delivered; the next call throws.
    if (ready()) return;
    if (exchange->error) throw *exchange->error;
    // A finished exchange brings nothing more; `Read` then returns 0.
    if (exchange->ended) return;
    exchange->WaitForNetwork();
  }
}

}  // namespace tarvil::inline engine
