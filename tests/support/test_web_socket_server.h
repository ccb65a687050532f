#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "support/eventually.h"
#include "support/loopback_server.h"

namespace tarvil {

/// A WebSocket server on loopback that records what it hears and says what the test tells it to, to every client.
class TestWebSocketServer {
 public:
  using Responder = std::function<std::vector<std::string>(const std::string& message)>;

  int Port() const { return server.Port(); }
  std::string Url(std::string_view target = "/") const;

  /// Answers each message with the texts that `responder` gives. It runs on a thread of the server.
  void RespondWith(Responder responder);
  /// Sends these texts to each new client in the same packet as the end of the handshake. They are framed here,
  /// once, so that a client's time to read them does not include the server's framing.
  void GreetWith(const std::vector<std::string>& texts);
  /// A silent server still records, but answers no handshake, message, ping or close.
  void SetSilent(bool value) { silent = value; }

  void Send(std::string_view text);
  void SendBinary(std::string_view bytes);
  /// Starts the closing handshake.
  void Close(uint16_t code = 1000, std::string_view reason = "");
  /// Cuts the connections without a word.
  void Drop();

  /// The handshake of every connection so far.
  std::vector<ReceivedRequest> Handshakes() const;
  std::vector<std::string> Messages() const;
  int PingCount() const { return pings; }
  int OpenCount() const;

  /// Waits until exactly `count` clients are connected.
  [[nodiscard]] bool WaitForClients(int count = 1) const;
  /// Waits until `count` messages have come in all, and gives them; fewer when they never do.
  std::vector<std::string> WaitForMessages(size_t count) const;

 private:
  void Serve(const std::shared_ptr<LoopbackPeer>& peer);
  bool Accept(const std::shared_ptr<LoopbackPeer>& peer);
  void OnMessage(LoopbackPeer& peer, const std::string& message);
  void Broadcast(const std::string& frame);

  mutable std::mutex mutex;
  Responder responder;
  /// The greeting texts, framed.
  std::string greeting;
  std::vector<ReceivedRequest> handshakes;
  std::vector<std::string> messages;
  std::set<std::shared_ptr<LoopbackPeer>> clients;
  std::atomic<bool> silent = false;
  std::atomic<int> pings = 0;
  LoopbackServer server{[this](const auto& peer) { Serve(peer); }};
};

}  // namespace tarvil
