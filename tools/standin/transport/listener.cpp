/*
 * Runs the network side of the server on one thread, with a coroutine for each connection and one
 * for the clock. Accept hands sockets to Serve, which answers plain requests in a loop through
 * Server::Fetch; an upgrade that is not refused moves the socket into a SocketPeer for the rest of
 * its life. The peer reads in Run and writes in a separate coroutine fed by a queue, so the server
 * can send without waiting. Since everything shares the thread, the queue and flags need no locks.
 */
#include "standin/transport/listener.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "standin/transport/server.h"

// A failed read or write throws out of its coroutine, which ends that connection and nothing else.

namespace tarvil::standin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using Socket = asio::ip::tcp::socket;
using HttpRequest = http::request<http::string_body>;

constexpr double kTickSeconds = 0.02;
constexpr size_t kLargestFrame = 1 << 20;
/// A client that has stopped reading is dropped rather than queued for without end.
constexpr size_t kLongestOutbox = 100'000;

awaitable<void> Sleep(double seconds) {
  asio::steady_timer timer(co_await asio::this_coro::executor);
  timer.expires_after(std::chrono::milliseconds(std::llround(seconds * 1000)));
  co_await timer.async_wait(use_awaitable);
}

// The server outlives the loop that runs these, and each other reference is awaited where it is lent.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)

class SocketPeer : public Peer, public std::enable_shared_from_this<SocketPeer> {
 public:
  explicit SocketPeer(Socket socket) : stream(std::move(socket)) { stream.read_message_max(kLargestFrame); }

  awaitable<void> Run(Server& server, HttpRequest upgrade, Request request) {
    co_await stream.async_accept(upgrade, use_awaitable);
    // Set up after the handshake and before Open, so Closed also runs when Open fails part way.
    // Raising closing first makes Send ignore whatever the server still sends this peer while it
    // leaves.
    const ScopeGuard leave([&] {
      closing = true;
      server.Closed(*this);
    });
    Guarded([&] { server.Open(shared_from_this(), request); });
    for (beast::flat_buffer frame;; frame.clear()) {
      co_await stream.async_read(frame, use_awaitable);
      if (!closing) Guarded([&] { server.Receive(*this, beast::buffers_to_string(frame.data())); });
      // The wish is cleared as it is taken, so one Stall pauses reading once; queued replies still
      // go out meanwhile.
      if (stallSeconds > 0) co_await Sleep(std::exchange(stallSeconds, 0));
    }
  }

  void Send(std::string frame) override {
    if (closing) return;
    if (outbox.size() >= kLongestOutbox) return beast::close_socket(stream.next_layer());
    outbox.push_back(std::move(frame));
    StartWriting();
  }

  void Close() override {
    // Frames queued earlier are still written before the close handshake, and a second call does
    // nothing.
    if (!std::exchange(closing, true)) StartWriting();
  }

  void Stall(double seconds) override { stallSeconds = seconds; }

 private:
  void StartWriting() {
    // One writer at a time, as the stream allows no overlapping writes; a running one picks up new
    // frames by itself. The shared pointer keeps the peer alive until the writer is finished.
    if (!std::exchange(writing, true)) asio::co_spawn(stream.get_executor(), Write(shared_from_this()), asio::detached);
  }

  static awaitable<void> Write(std::shared_ptr<SocketPeer> self) {
    // The frame stays at the front until it is written, because the buffer points into it; adding
    // to the back of a deque does not move it.
    for (; !self->outbox.empty(); self->outbox.pop_front()) {
      co_await self->stream.async_write(asio::buffer(self->outbox.front()), use_awaitable);
    }
    if (self->closing) co_await self->stream.async_close(beast::websocket::close_code::normal, use_awaitable);
    self->writing = false;
  }

  beast::websocket::stream<Socket, false> stream;
  std::deque<std::string> outbox;
  bool writing = false;
  bool closing = false;
  double stallSeconds = 0;
};

Request ToRequest(const HttpRequest& message) {
  return {.target = std::string(message.target()),
          .host = std::string(message[http::field::host]),
          .secure = message["X-Forwarded-Proto"] == "https",
          .range = std::string(message[http::field::range]),
          .body = message.body()};
}

std::string HeaderOf(const Response& response, bool keepAlive) {
  std::string header = fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nAccept-Ranges: bytes\r\nConnection: {}\r\n",
      response.status, std::string(http::obsolete_reason(http::int_to_status(response.status))), response.contentType,
      response.body.size(), keepAlive ? "keep-alive" : "close");
  if (!response.contentRange.empty()) header += fmt::format("Content-Range: {}\r\n", response.contentRange);
  return header + "\r\n";
}

/// Tells whether the connection may serve another request.
awaitable<bool> Respond(Socket& socket, const HttpRequest& message, Response response) {
  if (response.delaySeconds > 0) co_await Sleep(response.delaySeconds);
  if (response.dropped) co_return false;
  std::string bytes = HeaderOf(response, message.keep_alive());
  // A HEAD request gets the headers alone. With cutAfter at 10, a body of 50 bytes goes out as its
  // first 10.
  if (message.method() != http::verb::head) bytes.append(response.body, 0, response.cutAfter.value_or(bytes.npos));
  co_await asio::async_write(socket, asio::buffer(bytes), use_awaitable);
  // After a cut the connection must end, or the client would take the next response for the
  // missing bytes.
  co_return message.keep_alive() && !response.cutAfter;
}

awaitable<void> Serve(Server& server, Socket socket) {
  socket.set_option(asio::ip::tcp::no_delay(true));
  // Lives as long as the loop, since a read may take in the start of the next request.
  beast::flat_buffer buffer;
  while (true) {
    HttpRequest message;
    co_await http::async_read(socket, buffer, message, use_awaitable);
    const Request request = ToRequest(message);
    Response response{.status = 500};
    if (!beast::websocket::is_upgrade(message)) {
      Guarded([&] { response = server.Fetch(request); });
    } else if (const auto refusal = server.Refuses(request)) {
      response.status = *refusal;
    } else {
      // From here the socket belongs to the peer, so this loop cannot go on.
      const auto peer = std::make_shared<SocketPeer>(std::move(socket));
      co_return co_await peer->Run(server, std::move(message), request);
    }
    if (!co_await Respond(socket, message, std::move(response))) co_return;
  }
}

awaitable<void> Accept(Server& server, asio::ip::tcp::acceptor acceptor) {
  while (true) {
    beast::error_code error;
    Socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, error));
    if (error) {
      // A pause keeps a lasting error, such as running out of descriptors, from turning this into
      // a busy loop.
      co_await Sleep(kTickSeconds);
    } else {
      asio::co_spawn(acceptor.get_executor(), Serve(server, std::move(socket)), asio::detached);
    }
  }
}

awaitable<void> KeepTime(Server& server) {
  while (true) {
    co_await Sleep(kTickSeconds);
    Guarded([&] { server.Tick(); });
  }
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace

void Listen(Server& server, const std::string& host, uint16_t port, const std::function<void(uint16_t)>& onReady) {
  // Declared before the guard below so that it is destroyed after the connections are dropped.
  // Coroutines still waiting are destroyed with it, and the Closed calls they make then find no
  // session.
  asio::io_context context(1);
  // The server may still hold peers, and no socket may outlive its context.
  const ScopeGuard release([&] { server.DropConnections(); });
  asio::signal_set signals(context, SIGINT, SIGTERM);
  signals.async_wait([&](auto, int) { context.stop(); });

  asio::ip::tcp::acceptor acceptor(context, {asio::ip::make_address(host), port});
  // With port 0 the system picks one, and this is where it becomes known. The socket already
  // listens, so a client may connect before the accept loop runs.
  onReady(acceptor.local_endpoint().port());
  asio::co_spawn(context, Accept(server, std::move(acceptor)), asio::detached);
  asio::co_spawn(context, KeepTime(server), asio::detached);
  context.run();
}

}  // namespace tarvil::standin
