#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace tarvil {

/// An HTTP request as a test server received it.
struct ReceivedRequest {
  std::string method;
  /// The path and the query.
  std::string target;
  /// By names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;

  /// Empty when the request has no such header.
  std::string Header(std::string_view name) const;
};

/// The server's end of one connection. One thread reads; any may write or drop.
class LoopbackPeer {
 public:
  explicit LoopbackPeer(int descriptor) : descriptor(descriptor) {}
  ~LoopbackPeer();

  /// These give nothing once the connection has ended.
  std::optional<std::string> Read(size_t count);
  std::optional<ReceivedRequest> ReadRequest();
  void WaitForEnd();

  void Write(std::string_view bytes);
  void Drop();

 private:
  bool Receive();

  const int descriptor;
  std::string unread;
  std::mutex writeMutex;
};

/// Listens on a free port of 127.0.0.1 and serves each connection on a thread of its own.
class LoopbackServer {
 public:
  using Serve = std::function<void(const std::shared_ptr<LoopbackPeer>&)>;

  explicit LoopbackServer(Serve serve);
  ~LoopbackServer();

  int Port() const { return port; }

 private:
  struct Connection {
    std::shared_ptr<LoopbackPeer> peer;
    std::atomic<bool> served = false;
    std::jthread thread;
  };

  void AcceptAll();

  const Serve serve;
  const int listener;
  int port = 0;
  std::list<Connection> connections;
  std::thread acceptor;
};

}  // namespace tarvil
