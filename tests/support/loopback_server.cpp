/*
 * Accepts connections on a loopback port and serves each one on a thread of its own. The acceptor
 * thread wraps every new descriptor in a peer, which buffers what it receives and hands it out as
 * requests or byte counts. Shutting sockets down is what wakes blocked threads, so it comes before
 * joining them.
 */
#include "support/loopback_server.h"

#include <cerrno>
#include <sstream>
#include <system_error>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/text/numbers.h"
#include "engine/base/text/text.h"

namespace tarvil {

std::string ReceivedRequest::Header(std::string_view name) const {
  // Names are stored in lower case too, so the lookup ignores case.
  const auto found = headers.find(ToLower(name));
  return found == headers.end() ? "" : found->second;
}

LoopbackPeer::~LoopbackPeer() { close(descriptor); }

std::optional<std::string> LoopbackPeer::Read(size_t count) {
  while (unread.size() < count) {
    if (!Receive()) return std::nullopt;
  }
  // Bytes beyond the count stay in `unread` for the next read.
  std::string bytes = unread.substr(0, count);
  unread.erase(0, count);
  return bytes;
}

std::optional<ReceivedRequest> LoopbackPeer::ReadRequest() {
  constexpr std::string_view kEndOfHead = "\r\n\r\n";
  while (!Contains(unread, kEndOfHead)) {
    if (!Receive()) return std::nullopt;
  }
  // The loop above has already buffered the whole head, so this read cannot come back empty.
  std::istringstream head(*Read(unread.find(kEndOfHead) + kEndOfHead.size()));
  ReceivedRequest request;
  head >> request.method >> request.target;
  for (std::string line; std::getline(head, line);) {
    // The first line read is the rest of the request line, such as " HTTP/1.1", and is dropped for
    // having no colon.
    const size_t colon = line.find(':');
    if (colon != std::string::npos) request.headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
  }
  request.body = Read(ParseInt(request.Header("Content-Length")).value_or(0)).value_or("");
  return request;
}

void LoopbackPeer::WaitForEnd() {
  while (Receive()) unread.clear();
}

void LoopbackPeer::Write(std::string_view bytes) {
  // `send` may take only part of the bytes, so the lock is held until all are out and two writers
  // cannot mix.
  const std::scoped_lock lock(writeMutex);
  while (!bytes.empty()) {
    const ssize_t count = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count <= 0) return;
    bytes.remove_prefix(count);
  }
}

// Wakes a thread blocked in `recv` but keeps the descriptor reserved until the destructor closes
// it.
void LoopbackPeer::Drop() { shutdown(descriptor, SHUT_RDWR); }

bool LoopbackPeer::Receive() {
  char block[16 * 1024];
  const ssize_t count = recv(descriptor, block, sizeof block, 0);
  if (count > 0) unread.append(block, count);
  return count > 0;
}

LoopbackServer::LoopbackServer(Serve serve)
    : serve(std::move(serve)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // No port is set, so the system picks a free one and `getsockname` reports it.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  const int on = 1;
  setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
  }
  port = ntohs(address.sin_port);
  acceptor = std::thread([this] { AcceptAll(); });
}

LoopbackServer::~LoopbackServer() {
  // Makes the pending `accept4` fail, which ends the acceptor's loop.
  shutdown(listener, SHUT_RDWR);
  acceptor.join();
  close(listener);
  for (Connection& connection : connections) connection.peer->Drop();
}

void LoopbackServer::AcceptAll() {
  for (int descriptor; (descriptor = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    // Finished connections are cleared away only when the next one arrives.
    connections.remove_if([](const Connection& connection) { return connection.served.load(); });
    Connection& connection = connections.emplace_back();
    connection.peer = std::make_shared<LoopbackPeer>(descriptor);
    connection.thread = std::jthread([this, &connection] {
      serve(connection.peer);
      connection.peer->Drop();
      // Set last, so that a connection is not removed while it is still being served.
      connection.served = true;
    });
  }
}

}  // namespace tarvil
