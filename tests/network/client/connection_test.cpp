/*
 * Checks the life of connections to local socket servers: opening, replacing, closing, pinging,
 * and the order in which open, close and event notices are delivered. The fixture writes the open
 * and close notices into journal, and the network holds one client per server type, so connecting
 * again replaces the earlier one. Await and AwaitJournal step frames, which lets notices be
 * delivered, while Eventually waits without frames and so shows what happens off the main thread.
 */
#include <filesystem>

#include "network/connection/connects_dispather.h"
#include "network/connection/web_socket_connection.h"
#include "network/protocol/battle_api.h"
#include "network/protocol/shop_api.h"
#include "network/socket_test.h"

namespace tarvil {
namespace {

using testing::ElementsAre;
using Connections = SocketTest;

constexpr ServerType kLobby = ServerType::LobbyServer;

// While /proc/self/fd is being listed, the listing's own descriptor is among the entries. It is in
// the count before and the count after, so comparing them still works.
std::ptrdiff_t CountEntries(const char* folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST_F(Connections, TheRequestInFlightIsResentUnderItsFirstClientsNumbering) {
  Connect();
  const auto purchase = network.SendAsync(ClientApi::shop::shop_buy_bonus, {.id = 1});
  ASSERT_TRUE(AwaitMessages(1));
  server.Drop();
  ASSERT_TRUE(AwaitJournal(2));
  EXPECT_EQ(network.GetCountClients(), 0);
  EXPECT_TRUE(purchase.IsRunning());

  AnswerAll();
  Connect();
  const auto fresh = network.SendAsync(ClientApi::shop::get_bonuses);
  ASSERT_TRUE(Await([&] { return fresh.IsDone(); }));
  EXPECT_FALSE(purchase.Result().HasError());
  // The purchase goes out as 1, then again as 2 because its old client's counter goes on, while
  // the new client starts at 1 for its own request. The resent purchase is sent ahead of that
  // request.
  EXPECT_THAT(server.Messages(), ElementsAre(testing::HasSubstr(R"("1","name": "shop.bonuses.buy")"),
                                             testing::HasSubstr(R"("2","name": "shop.bonuses.buy")"),
                                             testing::HasSubstr(R"("1","name": "shop.bonuses")")));
}

TEST_F(Connections, AClientStillConnectingIsDroppedWithoutANotice) {
  TestWebSocketServer slow;
  // The server receives the handshake but does not answer it, so the client gets no open notice,
  // and its removal must not produce a close.
  slow.SetSilent(true);
  const std::weak_ptr<void> first = network.ConnectToServer({slow.Url(), kLobby}).Shared();
  ASSERT_TRUE(Eventually([&] { return !slow.Handshakes().empty(); }));
  EXPECT_FALSE(network.IsConnectToServer(kLobby));

  Connect();
  Step(5);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(network.GetCountClients(), 1);
  EXPECT_THAT(journal, ElementsAre("open"));
}

TEST_F(Connections, TheLateCloseOfAReplacedConnectionLeavesTheFlagUp) {
  TestWebSocketServer next;
  const auto& connected = network.GetServerConnectionProperty(ServerType::GameServer);
  Connect(ServerType::GameServer);
  // A silent server does not answer the close, so the close of the replaced connection is held
  // back until after the second open.
  server.SetSilent(true);
  Connect(next, ServerType::GameServer);
  server.Drop();

  ASSERT_TRUE(AwaitJournal(3));
  EXPECT_THAT(journal, ElementsAre("open", "open", "close"));
  EXPECT_TRUE(connected.Get());
}

TEST_F(Connections, ALocalCloseIsReportedEvenByASilentPeerAndLogsNoToken) {
  const auto client = network.ConnectToServer({server.Url("/client?token=secret"), kLobby});
  ASSERT_TRUE(AwaitJournal(1));
  EXPECT_EQ(network.lobbyWorkUrl.Get(), server.Url("/client?token=secret"));
  server.SetSilent(true);
  network.DisconnectToServer(kLobby);
  EXPECT_FALSE(network.IsConnectToServer(kLobby));
  ASSERT_TRUE(AwaitJournal(2));

  // Both notices are already past, so a listener added now gets the two of them at once, in their
  // order.
  client->OnConnect([&] { journal.push_back("replayed open"); }, [&] { journal.push_back("replayed close"); });
  EXPECT_THAT(journal, ElementsAre("open", "close", "replayed open", "replayed close"));
  EXPECT_TRUE(log.Contains("Connect to " + server.Url("/client")));
  EXPECT_TRUE(
      Eventually([&] { return log.Contains("address = " + server.Url("/client") + ", type = LobbyServer, reason"); }));
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(Connections, WhatAServerSaysJustBeforeItClosesArrivesBeforeTheClose) {
  Connect();
  network.AddEventListener(ClientEvents::battle::kill, [&](const Ref<EventGameKillData>& kill) {
    journal.push_back("kill by " + kill->killerId.str());
  });
  server.Send(EventFrame("event.game.kill", R"({"killerId":"7"})"));
  server.Drop();
  // No frame passes meanwhile, so no tick of the closed client can hand the event on.
  ASSERT_TRUE(Eventually([&] { return log.Contains("Connection close. address"); }));

  ASSERT_TRUE(AwaitJournal(3));
  EXPECT_THAT(journal, ElementsAre("open", "kill by 7", "close"));
}

TEST_F(Connections, AFailedConnectAndAnOversizedFrameEndInAClose) {
  network.ConnectToServer({"not an address", kLobby});
  ASSERT_TRUE(AwaitJournal(1));
  Connect();
  // The 17 MiB frame is sent from its own thread so that the wait below can run meanwhile. The
  // jthread joins at the end of the test body, before the fixture's server goes away.
  std::jthread sender([&] { server.Send(std::string(17 * 1024 * 1024, ' ')); });
  ASSERT_TRUE(AwaitJournal(3));
  EXPECT_THAT(journal, ElementsAre("close", "open", "close"));
}

TEST_F(Connections, TheOpenComesBeforeTheFirstEventWhileAnotherClientTicks) {
  TestWebSocketServer game;
  game.GreetWith({EventFrame("success_authorized")});
  Connect();
  network.AddEventListener(ClientEvents::battle::success_authorized, [&] { journal.push_back("event"); });

  // The worst case: the socket opens, and its event is parsed, between the notices and the lobby's tick of one pass.
  const Callback<> connectInMidPass = [&] {
    network.ConnectToServer({game.Url(), ServerType::GameServer});
    ASSERT_TRUE(Eventually([&] { return network.IsConnectToServer(ServerType::GameServer); }));
    // The pause gives the greeting time to arrive, and the wait after it covers the parsing, so
    // that the event is ready before this pass goes on.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    network.GetEventsFromServer().WaitUntilParsed();
  };
  MainThreadUpdater::AddListener(connectInMidPass, true);
  Step();
  // The callback holds references to locals of this test, so it has to be removed before they go.
  MainThreadUpdater::RemoveListener(connectInMidPass);

  ASSERT_TRUE(AwaitJournal(3));
  EXPECT_THAT(journal, ElementsAre("open", "open", "event"));
}

TEST_F(Connections, AThousandReconnectsLeaveNothingBehind) {
  std::vector<std::weak_ptr<void>> made;
  const auto reconnect = [&](int times) {
    // A server of its own, gone with its threads and descriptors by the time that those are counted.
    TestWebSocketServer lobby;
    lobby.RespondWith([](const std::string& request) { return std::vector{Result(IdOf(request))}; });
    journal.clear();
    for (int i = 0; i < times; ++i) {
      Connect(lobby, kLobby);
      const auto client = network.GetClientByServerType(kLobby);
      made.insert(made.end(), {client.Shared(), client->Connection().Shared()});
      network.Send(ClientApi::shop::get_bonuses);
      // In turn: replaced by the next, closed here, and replaced with a request under way.
      if (i % 3 != 2) ASSERT_TRUE(Await([&] { return network.GetFreeRequestCount() == 100; }));
      if (i % 3 == 1) network.DisconnectToServer(kLobby);
    }
    // With 3 rounds the request of i = 2 may still be under way here, so it has to be answered
    // before the disconnect or its slot would stay taken.
    ASSERT_TRUE(Await([&] { return network.GetFreeRequestCount() == 100; }));
    network.DisconnectToServer(kLobby);
    ASSERT_TRUE(AwaitJournal(2 * times));
  };
  // The short first run starts the threads and descriptors that outlast a connection, so the
  // counts taken after it are a base for the thousand.
  reconnect(3);
  const auto threads = CountEntries("/proc/self/task");
  const auto descriptors = CountEntries("/proc/self/fd");

  reconnect(1000);
  EXPECT_EQ(network.GetCountClients(), 0);
  EXPECT_TRUE(std::ranges::all_of(made, &std::weak_ptr<void>::expired));
  EXPECT_TRUE(Eventually(
      [&] { return CountEntries("/proc/self/task") <= threads && CountEntries("/proc/self/fd") <= descriptors; }));
}

TEST_F(Connections, ThePingGrowsWhileThePongIsOverdueAndSkipsAPause) {
  const auto& ping = network.GetPingToServerProp(kLobby);
  EXPECT_EQ(ping.Get(), 0);
  network.ConnectToServer({server.Url(), kLobby});
  EXPECT_EQ(ping.Get(), -1);
  ASSERT_TRUE(Eventually([&] { return network.IsConnectToServer(kLobby); }));
  // Silence must begin after the handshake and before frames pass, or the first ping could be
  // answered and the value would not grow.
  server.SetSilent(true);
  ASSERT_TRUE(AwaitJournal(1));

  StepFor(0.6f);
  EXPECT_NEAR(ping.Get(), 500, 20);
  StepFor(0.5f);
  EXPECT_NEAR(ping.Get(), 1000, 40);
  world.pauseChanged.Invoke(true);
  StepFor(2);
  EXPECT_NEAR(ping.Get(), 1000, 40);
}

TEST_F(Connections, MeasuringGoesOnAfterEachPong) {
  Connect();
  EXPECT_TRUE(Await([&] { return server.PingCount() >= 3; }));
  EXPECT_GE(network.GetPingToServerProp(kLobby).Get(), 0);
}

TEST_F(Connections, EachPingIsAnsweredOnceAndASecondConnectOpensNothing) {
  std::atomic<int> failed = 0;
  std::atomic<bool> heard = false;
  ConnectsDispather connections;
  connections.onStringFromServer = [&](AbstractConnection&, const std::string& text) { heard = text == "hello"; };
  server.GreetWith({"hello"});
  const auto connection = connections.AddConnection({server.Url(), kLobby});
  ASSERT_TRUE(Eventually([&] { return heard.load(); }));
  connection->Connect({"ws://elsewhere", kLobby});
  EXPECT_TRUE(connection->IsConnected());

  server.SetSilent(true);
  // A pong would add 100, so totals of 1 and 2 count failures and also show that no pong came.
  const auto count = [&](bool ponged) { failed += ponged ? 100 : 1; };
  connection->PingAsync(count);
  EXPECT_EQ(failed, 0);
  // A second ping while the first is unanswered makes one callback fail at once. Pinging without a
  // connection, below, also fails within the call.
  connection->PingAsync(count);
  EXPECT_EQ(failed, 1);
  WebSocketConnectionImpl().PingAsync(count);
  EXPECT_EQ(failed, 2);
}

}  // namespace

}  // namespace tarvil
