#include "engine/platform/web_socket.h"

#include <atomic>
#include <deque>
#include <optional>
#include <variant>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/base/core/errors.h"
#include "engine/platform/address.h"

namespace tarvil::inline engine {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;
/// Of the socket's own context: its operations need not carry an executor of any kind.
using Socket = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;

constexpr int kPlainPort = 80;
constexpr int kSecurePort = 443;
constexpr size_t kReadSize = 64 * 1024;
constexpr size_t kReadAheadSize = 64 * 1024;

/// Runs the work that the reading of messages hands itself on the socket's thread, one piece after the other, instead
/// of through the context's queue. There each piece would cost a look at the system's events and two locks, for every
/// message of a stream of small ones; here it costs a place in a list.
class Trampoline {
 public:
  explicit Trampoline(asio::io_context& io) : io(io) {}
  Trampoline(const Trampoline&) = delete;
  Trampoline& operator=(const Trampoline&) = delete;

  /// Whether this thread is running the list's work now, so that more may join it.
  bool IsRunning() const { return running == this; }
  template <class Function>
  void Add(Function&& function) {
    waiting.emplace_back(std::forward<Function>(function), std::allocator<void>());
  }
  /// Runs `first` and then what it and the rest add, until the list is empty or the context has stopped. After a
  /// long run the rest goes back to the context's queue, so that writes and timers get their turn.
  template <class Function>
  void RunFrom(Function&& first) {
    const Running scope(*this);
    std::forward<Function>(first)();
    RunWaiting();
  }

 private:
  static constexpr int kMostInARow = 512;

  struct Running {
    explicit Running(Trampoline& trampoline) : previous(std::exchange(running, &trampoline)) {}
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() { running = previous; }
    Trampoline* previous;
  };

  void RunWaiting() {
    for (int ran = 0; !waiting.empty() && !io.stopped(); ++ran) {
      if (ran == kMostInARow) {
        return asio::post(io, [this] {
          const Running scope(*this);
          RunWaiting();
        });
      }
      asio::detail::executor_function next = std::move(waiting.front());
      waiting.pop_front();
      next();
    }
  }

  static thread_local Trampoline* running;
  asio::io_context& io;
  std::deque<asio::detail::executor_function> waiting;
};

thread_local Trampoline* Trampoline::running = nullptr;

/// The context's executor, except that what is handed to it while its trampoline runs joins the trampoline's list,
/// and anything else starts the trampoline from the context's queue. Every property is the context executor's.
template <class Inner>
class TrampolineExecutor {
 public:
  TrampolineExecutor(const Inner& inner, Trampoline* trampoline) : inner(inner), trampoline(trampoline) {}

  template <class Property>
  auto query(const Property& property) const -> decltype(asio::query(std::declval<const Inner&>(), property)) {
    return asio::query(inner, property);
  }
  template <class Property>
    requires(!std::is_same_v<Property, asio::execution::outstanding_work_t::tracked_t>)
  auto require(const Property& property) const
      -> TrampolineExecutor<std::decay_t<decltype(asio::require(std::declval<const Inner&>(), property))>> {
    return {asio::require(inner, property), trampoline};
  }
  /// The session keeps its context running until it ends, so the steps of its reads need not count as its work: a
  /// count would be two atomic changes for every copy of the executor, several times for every message. So it can
  /// only be preferred, not required.
  TrampolineExecutor prefer(const asio::execution::outstanding_work_t::tracked_t&) const { return *this; }
  template <class Property>
    requires(!std::is_same_v<Property, asio::execution::outstanding_work_t::tracked_t>)
  auto prefer(const Property& property) const
      -> TrampolineExecutor<std::decay_t<decltype(asio::prefer(std::declval<const Inner&>(), property))>> {
    return {asio::prefer(inner, property), trampoline};
  }

  template <class Function>
  void execute(Function&& function) const {
    if (trampoline->IsRunning()) return trampoline->Add(std::forward<Function>(function));
    inner.execute([trampoline = trampoline, function = std::forward<Function>(function)]() mutable {
      trampoline->RunFrom(std::move(function));
    });
  }

  friend bool operator==(const TrampolineExecutor& a, const TrampolineExecutor& b) noexcept {
    return a.inner == b.inner && a.trampoline == b.trampoline;
  }
  friend bool operator!=(const TrampolineExecutor& a, const TrampolineExecutor& b) noexcept { return !(a == b); }

 private:
  Inner inner;
  Trampoline* trampoline;
};

/// A TCP socket that takes what has arrived, up to 64 KiB, in each read from the system, and serves the reads that
/// follow from there. The reader of messages above it asks for about a kilobyte at a time, which for a stream of small
/// messages would be a call to the system for every few of them.
class ReadAheadSocket {
 public:
  /// The completions of reads served from what was read ahead, and the steps of the message reader above, run on the
  /// trampoline.
  using executor_type = TrampolineExecutor<Socket::executor_type>;
  using next_layer_type = Socket;

  explicit ReadAheadSocket(asio::io_context& io) : socket(io), trampoline(io) {}

  executor_type get_executor() noexcept { return {socket.get_executor(), &trampoline}; }
  Socket& next_layer() { return socket; }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    if (ahead.size() > 0 || asio::buffer_size(buffers) == 0) {
      // Completes as the socket would, never within this call.
      const size_t taken = Take(buffers);
      return asio::post(get_executor(), [handler = std::forward<Handler>(handler), taken]() mutable {
        std::move(handler)(error_code(), taken);
      });
    }
    socket.async_read_some(ahead.prepare(kReadAheadSize), [this, buffers, handler = std::forward<Handler>(handler)](
                                                              error_code error, size_t received) mutable {
      ahead.commit(received);
      const size_t taken = error ? 0 : Take(buffers);
      std::move(handler)(error, taken);
    });
  }
  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    socket.async_write_some(buffers, std::forward<Handler>(handler));
  }

 private:
  template <class Buffers>
  size_t Take(const Buffers& buffers) {
    const size_t taken = asio::buffer_copy(buffers, ahead.data());
    ahead.consume(taken);
    return taken;
  }

  Socket socket;
  Trampoline trampoline;
  boost::beast::flat_buffer ahead;
};

/// The closing of a connection goes to the socket itself; what was read ahead is of no use by then.
template <class Handler>
void async_teardown(boost::beast::role_type role, ReadAheadSocket& stream, Handler&& handler) {
  websocket::async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

using PlainStream = websocket::stream<ReadAheadSocket>;
using SecureStream = websocket::stream<asio::ssl::stream<Socket>>;

struct Outgoing {
  enum class Kind { Text, Ping, Close };

  Kind kind;
  std::string text;
  std::function<void(bool)> onSent;
};

}  // namespace

/// The connection itself. Its private operations run on the socket's thread, which keeps it alive.
class WebSocket::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(const std::string& address, WebSocketHandlers handlers, WebSocketLimits limits)
      : url(Url::Parse(address)), handlers(std::move(handlers)), limits(limits) {
    asio::post(io, [this] { Start(); });
  }

  void Run() {
    try {
      io.run();
    } catch (const std::exception& error) {
      Fail(error.what());
    }
    error_code ignored;
    LowestLayer().close(ignored);
    if (!abandoned) Conclude();
  }

  bool Enqueue(Outgoing item) {
    const std::scoped_lock lock(mutex);
    if (state != WebSocketState::Open) return false;
    outbox.push_back(std::move(item));
    asio::post(io, [this] { WriteNext(); });
    return true;
  }

  void RequestClose() {
    const std::scoped_lock lock(mutex);
    if (state == WebSocketState::Connecting) {
      closedEarly = true;
      asio::post(io, [this] { End("The connection was closed before it opened.", kAbnormalClosure); });
    } else if (state == WebSocketState::Open) {
      state = WebSocketState::Closing;
      outbox.push_back({Outgoing::Kind::Close});
      asio::post(io, [this] {
        LimitClosingTime();
        WriteNext();
      });
    }
  }

  void Abandon() {
    abandoned = true;
    io.stop();
  }

  WebSocketState State() const {
    const std::scoped_lock lock(mutex);
    return state;
  }

 private:
  struct Ending {
    std::string reason;
    uint16_t code = kAbnormalClosure;
  };

  void Start() {
    if (!url || (url->scheme != "ws" && url->scheme != "wss")) return Fail("The address is not a WebSocket address.");
    if (url->scheme == "wss") PrepareTls();
    After(limits.connectTimeout, [this] { Fail("The server did not answer in time."); });
    if (IsLoopbackHost(url->host)) return Resolve();
    // A look-up cannot be interrupted, so it gets a thread for which nobody waits.
    std::thread([self = shared_from_this()] { self->Resolve(); }).detach();
  }

  void PrepareTls() {
    tls.emplace(asio::ssl::context::tls_client);
    tls->set_default_verify_paths();
    tls->set_verify_mode(asio::ssl::verify_peer);
    tls->set_verify_callback(asio::ssl::host_name_verification(url->host));
    SSL* connection = stream.emplace<SecureStream>(io, *tls).next_layer().native_handle();
    SSL_set_tlsext_host_name(connection, url->host.c_str());
  }

  /// May run on another thread.
  void Resolve() {
    try {
      asio::post(io, [this, addresses = ResolveHost(url->host)] { ConnectTo(addresses); });
    } catch (const std::exception& error) {
      asio::post(io, [this, message = std::string(error.what())] { Fail(message); });
    }
  }

  void ConnectTo(const std::vector<std::string>& addresses) {
    const auto port = static_cast<uint16_t>(url->port.value_or(tls ? kSecurePort : kPlainPort));
    std::vector<asio::ip::tcp::endpoint> endpoints;
    for (const std::string& address : addresses) endpoints.emplace_back(asio::ip::make_address(address), port);
    asio::async_connect(LowestLayer(), endpoints, Then(&Session::OnConnected));
  }

  void OnConnected() {
    LowestLayer().set_option(asio::ip::tcp::no_delay(true));
    if (!tls) return Upgrade();
    std::get<SecureStream>(stream).next_layer().async_handshake(asio::ssl::stream_base::client,
                                                                Then(&Session::Upgrade));
  }

  void Upgrade() {
    std::visit(
        [this](auto& ws) {
          // The size is checked in `OnRead`, where the close that follows gets a time limit.
          ws.read_message_max(0);
          ws.auto_fragment(false);
          ws.control_callback([this](websocket::frame_type type, auto) { OnControlFrame(type); });
          ws.async_handshake(url->authority, url->target, Then(&Session::OnUpgraded));
        },
        stream);
  }

  void OnUpgraded() {
    {
      const std::scoped_lock lock(mutex);
      if (closedEarly) return;
      state = WebSocketState::Open;
    }
    timer.cancel();
    Notify(handlers.onOpen);
    Read();
  }

  void Read() {
    std::visit([this](auto& ws) { ws.async_read_some(incoming, kReadSize, Then(&Session::OnRead)); }, stream);
  }

  void OnRead() {
    if (incoming.size() > limits.maxMessageSize) {
      localEnding = {"The message is too big.", kMessageTooBig};
      Notify(handlers.onError, localEnding.reason);
      return RequestClose();
    }
    if (std::visit([](auto& ws) { return ws.is_message_done(); }, stream)) {
      // The handler reads the bytes where they arrived; the buffer keeps its memory for the next message.
      const auto bytes = incoming.cdata();
      Notify(handlers.onMessage, std::string_view(static_cast<const char*>(bytes.data()), bytes.size()));
      incoming.clear();
    }
    Read();
  }

  void OnControlFrame(websocket::frame_type type) {
    if (type == websocket::frame_type::pong) Notify(handlers.onPong);
    if (type != websocket::frame_type::close) return;
    const std::scoped_lock lock(mutex);
    if (std::exchange(state, WebSocketState::Closing) == WebSocketState::Open) LimitClosingTime();
  }

  void WriteNext() {
    if (writing) return;
    {
      const std::scoped_lock lock(mutex);
      if (outbox.empty()) return;
      writing = std::move(outbox.front());
      outbox.pop_front();
    }
    std::visit(
        [this](auto& ws) {
          switch (writing->kind) {
            case Outgoing::Kind::Text:
              return ws.async_write(asio::buffer(writing->text), Then(&Session::OnWritten));
            case Outgoing::Kind::Ping:
              return ws.async_ping({}, Then(&Session::OnWritten));
            case Outgoing::Kind::Close:
              return ws.async_close(localEnding.code, Then(&Session::OnClosed));
          }
        },
        stream);
  }

  void OnWritten() {
    Notify(std::exchange(writing, std::nullopt)->onSent, true);
    WriteNext();
  }

  void LimitClosingTime() {
    After(limits.closeTimeout, [this] { OnClosed(); });
  }

  /// The end of a close, whichever side began it and however far it got.
  void OnClosed() {
    const websocket::close_reason peer = std::visit([](auto& ws) { return ws.reason(); }, stream);
    if (localEnding.code != kNormalClosure || !peer) return End(localEnding.reason, localEnding.code);
    End({peer.reason.data(), peer.reason.size()}, peer.code);
  }

  void Fail(const std::string& message) {
    Notify(handlers.onError, message);
    End(message, kAbnormalClosure);
  }

  void End(std::string reason, uint16_t code) {
    ending = {std::move(reason), code};
    io.stop();
  }

  void Conclude() {
    std::deque<Outgoing> unsent;
    {
      const std::scoped_lock lock(mutex);
      state = WebSocketState::Closed;
      unsent.swap(outbox);
    }
    if (writing) unsent.push_front(std::move(*writing));
    for (const Outgoing& item : unsent) Notify(item.onSent, false);
    Notify(handlers.onClose, ending.reason, ending.code);
  }

  /// Completes an operation: on to `next`, or to the end of the connection.
  struct Continuation {
    Session& session;
    void (Session::*next)();

    void operator()(error_code error, auto&&...) const {
      if (!error) return (session.*next)();
      if (session.State() == WebSocketState::Closing) return session.OnClosed();
      session.Fail(error.message());
    }
  };

  Continuation Then(void (Session::*next)()) { return {*this, next}; }

  /// Replaces the action that was waiting.
  void After(std::chrono::milliseconds delay, std::function<void()> action) {
    timer.expires_after(delay);
    timer.async_wait([action = std::move(action)](error_code cancelled) {
      if (!cancelled) action();
    });
  }

  template <class Handler, class... Args>
  void Notify(const Handler& handler, Args&&... arguments) {
    if (handler && !abandoned) Guarded([&] { handler(std::forward<Args>(arguments)...); });
  }

  Socket& LowestLayer() {
    return std::visit([](auto& ws) -> Socket& { return boost::beast::get_lowest_layer(ws); }, stream);
  }

  const std::optional<Url> url;
  const WebSocketHandlers handlers;
  const WebSocketLimits limits;
  std::atomic<bool> abandoned = false;

  mutable std::mutex mutex;
  WebSocketState state = WebSocketState::Connecting;
  bool closedEarly = false;
  std::deque<Outgoing> outbox;

  /// Every operation on the socket and the timer starts and ends on the socket's thread, so they need no locks; only
  /// the queue of work takes one, as other threads post to it. What the thread posts to itself, as a read does when
  /// its message was buffered already, takes none either.
  asio::io_context io{BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO};
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
  asio::steady_timer timer{io};
  std::optional<asio::ssl::context> tls;
  std::variant<PlainStream, SecureStream> stream{std::in_place_type<PlainStream>, io};
  boost::beast::flat_buffer incoming;
  std::optional<Outgoing> writing;
  Ending localEnding{"", kNormalClosure};
  Ending ending;
};

WebSocket::WebSocket(const std::string& url, WebSocketHandlers handlers, WebSocketLimits limits)
    : session(std::make_shared<Session>(url, std::move(handlers), limits)) {}

WebSocket::~WebSocket() {
  session->Abandon();
  if (thread.get_id() == std::this_thread::get_id()) thread.detach();
  if (thread.joinable()) thread.join();
}

void WebSocket::Connect() {
  std::call_once(started, [this] { thread = std::thread([session = session] { session->Run(); }); });
}

bool WebSocket::Send(std::string text) { return session->Enqueue({Outgoing::Kind::Text, std::move(text)}); }

void WebSocket::Ping(std::function<void(bool)> onSent) {
  if (!session->Enqueue({.kind = Outgoing::Kind::Ping, .onSent = onSent}) && onSent) onSent(false);
}

void WebSocket::Close() {
  // The notice needs the thread, even when `Connect` was never called.
  Connect();
  session->RequestClose();
}

WebSocketState WebSocket::State() const { return session->State(); }

bool WebSocket::IsConnected() const {
  const WebSocketState state = State();
  return state == WebSocketState::Open || state == WebSocketState::Closing;
}

}  // namespace tarvil::inline engine
