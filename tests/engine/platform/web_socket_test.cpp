/*
 * Runs a WebSocket against test servers in the same process and checks what its handlers are told
 * and in which order. The handlers run on the socket's own thread and write notices under a mutex,
 * while the test's thread polls for them through Client::Next. A test first takes the "open"
 * notice where it needs a live connection, then acts on the socket or the server and matches the
 * next notices. The last tests use bare sockets or count descriptors and threads to check load,
 * destruction and cleanup.
 */
#include "engine/platform/web_socket.h"

#include <atomic>
#include <filesystem>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/test_http_server.h"
#include "support/test_web_socket_server.h"

namespace tarvil {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

/// A socket that writes down its notices.
class Client {
 public:
  explicit Client(const std::string& url, WebSocketLimits limits = {})
      : socket(url,
               {.onOpen = [this] { Note("open"); },
                .onMessage =
                    [this](std::string_view data) {
                      Note(data.size() > 99 ? fmt::format("{} bytes", data.size()) : std::string(data));
                    },
                .onPong = [this] { Note("pong"); },
                .onError = [this](auto&) { Note("error"); },
                .onClose = [this](auto& reason, uint16_t code) { Note(fmt::format("close {} {}", code, reason)); }},
               limits) {
    socket.Connect();
  }

  void Note(std::string notice) {
    const std::scoped_lock lock(mutex);
    notices.push_back(std::move(notice));
  }

  /// Waits for `count` more notices and gives them.
  std::vector<std::string> Next(size_t count) {
    std::vector<std::string> taken;
    std::ignore = Eventually([&] {
      const std::scoped_lock lock(mutex);
      // Takes everything noted so far, not just `count` notices, so a surplus one fails the
      // caller's match. If too few arrive before the wait gives up, the result is empty and the
      // notices stay for the next call. `count` must be at least 1, as an empty swap never ends
      // the wait.
      if (notices.size() >= count) taken.swap(notices);
      return !taken.empty();
    });
    return taken;
  }

  WebSocket* operator->() { return &socket; }

 private:
  std::mutex mutex;
  std::vector<std::string> notices;
  // Declared last so that it is destroyed first: its handlers use the mutex and the notices, which
  // must outlive it.
  WebSocket socket;
};

ptrdiff_t CountEntries(const char* folder) { return std::distance(std::filesystem::directory_iterator(folder), {}); }

TEST(WebSocket, TalksInOrderAndSendsWhatIsQueuedBeforeClosing) {
  TestWebSocketServer server;
  server.GreetWith({"привет", ""});
  // The close waits for the large message, which a busy machine may take seconds to send.
  Client client(fmt::format("ws://api.localhost:{}/client?token=7", server.Port()), {.closeTimeout = 30s});
  ASSERT_THAT(client.Next(3), ElementsAre("open", "привет", ""));
  EXPECT_EQ(server.Handshakes().at(0).target, "/client?token=7");
  EXPECT_EQ(server.Handshakes().at(0).Header("Host"), fmt::format("api.localhost:{}", server.Port()));

  client->Ping([&](bool sent) { client.Note(sent ? "sent" : "not sent"); });
  // The callback for the sent ping and the peer's pong may be noted in either order.
  EXPECT_THAT(client.Next(2), testing::UnorderedElementsAre("sent", "pong"));

  const std::string large(3'000'000, 'x');
  client->Send(large);
  client->Send("last");
  client->Close();
  // Close takes effect for new messages at once, while the two already queued still go out.
  EXPECT_FALSE(client->Send("too late"));
  // The reason is empty, so the notice ends with the space after the code.
  EXPECT_THAT(client.Next(1), ElementsAre("close 1000 "));
  // Compared outside the matcher, so a failure does not print three million characters.
  EXPECT_TRUE(server.Messages() == std::vector<std::string>({large, "last"}));
  EXPECT_EQ(client->State(), WebSocketState::Closed);

  client->Ping([&](bool sent) { client.Note(sent ? "sent" : "not sent"); });
  EXPECT_THAT(client.Next(1), ElementsAre("not sent"));
}

TEST(WebSocket, ReportsHowThePeerEndedIt) {
  TestWebSocketServer server;
  Client closed(server.Url());
  closed.Next(1);
  server.Close(4001, "kicked");
  EXPECT_THAT(closed.Next(1), ElementsAre("close 4001 kicked"));

  Client dropped(server.Url());
  dropped.Next(1);
  server.Drop();
  // Without a close frame there is no code from the peer, so 1006, the protocol's code for an
  // abnormal end, is reported after the error.
  EXPECT_THAT(dropped.Next(2), ElementsAre("error", StartsWith("close 1006")));
}

TEST(WebSocket, AFailedConnectGivesAnErrorAndAClose) {
  TestHttpServer notUpgrading;
  TestWebSocketServer silent;
  silent.SetSilent(true);
  for (const std::string& url : {std::string("nonsense"), std::string("ws://localhost:1/"), notUpgrading.Url(),
                                 "ws://" + notUpgrading.Domain(), "wss://" + notUpgrading.Domain(), silent.Url()}) {
    Client client(url, {.connectTimeout = 100ms});
    EXPECT_THAT(client.Next(2), ElementsAre("error", StartsWith("close 1006"))) << url;
  }
}

TEST(WebSocket, ACloseEndsEvenWithASilentPeer) {
  TestWebSocketServer server;
  Client open(server.Url(), {.closeTimeout = 50ms});
  Client closedByPeer(server.Url(), {.closeTimeout = 50ms});
  open.Next(1);
  closedByPeer.Next(1);
  // Set only once both clients are open, because a silent server would make the connects fail.
  server.SetSilent(true);
  open->Close();
  // The peer never answers the close, so it is closeTimeout that ends the wait, and the code is
  // still that of a normal close.
  EXPECT_THAT(open.Next(1), ElementsAre("close 1000 "));
  server.Close(4000, "bye");
  EXPECT_THAT(closedByPeer.Next(1), ElementsAre("close 4000 bye"));

  Client connecting(server.Url());
  connecting->Close();
  // Closing before the connection opens gives no "open" and no "error", only the close.
  EXPECT_THAT(connecting.Next(1), ElementsAre(StartsWith("close 1006")));
}

TEST(WebSocket, ClosesOnAMessageOverSixteenMebibytes) {
  // 16 << 20 is 16777216. A message of exactly that size is delivered, and one byte more ends the
  // connection with 1009, the protocol's code for a message too big.
  constexpr size_t kLimit = 16 << 20;
  TestWebSocketServer server;
  Client client(server.Url());
  client.Next(1);
  server.SendBinary(std::string(kLimit, 'x'));
  server.SendBinary(std::string(kLimit + 1, 'x'));
  EXPECT_THAT(client.Next(3), ElementsAre("16777216 bytes", "error", StartsWith("close 1009")));
}

TEST(WebSocket, ABurstOfSmallMessagesComesInOrderAndLetsWritesThrough) {
  // Many times what one read from the system takes, and what the reader runs in a row before the rest get a turn.
  constexpr int kCount = 20'000;
  constexpr int kPingAt = 1000;
  std::vector<std::string> burst;
  for (int i = 0; i < kCount; ++i) burst.push_back(std::to_string(i));
  TestWebSocketServer server;
  server.GreetWith(burst);

  // Of the socket's thread, until the close is told.
  std::atomic<int> received = 0;
  int outOfOrder = 0;
  int heardAtPing = -1;
  std::atomic<bool> closed = false;
  std::optional<WebSocket> socket;
  socket.emplace(server.Url(), WebSocketHandlers{.onMessage =
                                                     [&](std::string_view data) {
                                                       // Message i holds the number i, so its text must
                                                       // equal the count received before it: the fifth
                                                       // message is "4" and arrives when the count is 4.
                                                       if (data != std::to_string(received.load())) ++outOfOrder;
                                                       if (++received != kPingAt) return;
                                                       socket->Ping([&](bool sent) {
                                                         // Keeps how many messages had come when the ping was
                                                         // sent. Had the ping waited for the whole burst,
                                                         // this would be 20000 and the last check would fail.
                                                         if (sent) heardAtPing = received;
                                                       });
                                                     },
                                                 .onClose = [&](auto&, uint16_t) { closed = true; }});
  socket->Connect();
  ASSERT_TRUE(Eventually([&] { return received == kCount && server.PingCount() == 1; }));
  socket->Close();
  // Seeing the atomic flag set also makes the socket thread's writes to the two plain ints visible
  // here.
  ASSERT_TRUE(Eventually([&] { return closed.load(); }));
  EXPECT_EQ(outOfOrder, 0);
  // The ping went out while the burst was still being read.
  EXPECT_GE(heardAtPing, kPingAt);
  EXPECT_LT(heardAtPing, kCount);
}

TEST(WebSocket, AHandlerMayDestroyIt) {
  TestWebSocketServer server;
  std::mutex mutex;
  std::optional<WebSocket> socket;
  const auto destroy = [&](auto) {
    const std::scoped_lock lock(mutex);
    socket.reset();
  };
  {
    // Held until Connect returns, so the handler cannot reset the optional while this thread is
    // still using the socket.
    const std::scoped_lock lock(mutex);
    socket.emplace(server.Url(), WebSocketHandlers{.onMessage = destroy}).Connect();
  }
  ASSERT_TRUE(server.WaitForClients(1));
  server.Send("go");
  EXPECT_TRUE(Eventually([&] {
    const std::scoped_lock lock(mutex);
    return !socket;
  }));
  EXPECT_TRUE(server.WaitForClients(0));
}

TEST(WebSocket, AThousandConnectionsLeaveNothingBehind) {
  const auto connect = [](int times) {
    TestWebSocketServer server;
    for (int i = 0; i < times; ++i) {
      Client client(server.Url());
      // The remainder picks how a connection ends: 0 closes it, 1 has the server drop it, 2
      // destroys it while open and 3 destroys it without waiting for the open.
      if (i % 4 == 3) continue;
      ASSERT_THAT(client.Next(1), ElementsAre("open"));
      if (i % 4 == 2) continue;
      i % 4 == 0 ? client->Close() : server.Drop();
      ASSERT_FALSE(client.Next(1).empty());
    }
  };
  // One connection first, so that whatever is set up once and kept is already in the counts taken
  // below.
  connect(1);
  const auto descriptors = CountEntries("/proc/self/fd");
  const auto threads = CountEntries("/proc/self/task");
  connect(1000);
  EXPECT_EQ(CountEntries("/proc/self/fd"), descriptors);
  // Polled, since a thread that is finishing may still be listed for a moment.
  EXPECT_TRUE(Eventually([&] { return CountEntries("/proc/self/task") <= threads; }));
}

}  // namespace
}  // namespace tarvil
