/*
 * Runs a NetworkController against a test server over real sockets, with helpers that build frames
 * and wait for traffic. The private Driver ticks MainThreadUpdater on every update, so that work
 * advances only while frames are stepped, which Await does. The controller's connect and
 * disconnect notices go into the journal, and tests wait for those entries or for messages to
 * reach the server.
 */
#pragma once

#include "network/client/network_client.h"
#include "network/client/network_controller.h"
#include "support/log_capture.h"
#include "support/test_web_socket_server.h"
#include "support/world_test.h"

namespace tarvil {

/// A controller of its own, and a server on a real loopback socket.
class SocketTest : public WorldTest {
 protected:
  SocketTest() {
    // The object is persistent so that the ticking goes on when a test changes scenes.
    SceneObject::CreatePersistent("Dispatcher")->AddComponent<Driver>();
    notices += NetworkController::OnConnectEvent.Subscribe([this] { journal.push_back("open"); });
    notices += NetworkController::OnDisconnectEvent.Subscribe([this] { journal.push_back("close"); });
  }
  ~SocketTest() override { MainThreadUpdater::Reset(); }

  static std::string Result(int64_t id, std::string_view data = "{}") {
    // Doubled braces are fmt's way to write single ones. The data goes in as it stands, so it must
    // be valid JSON: Result(5) gives {"type":"result","id":5,"data":{}}.
    return fmt::format(R"({{"type":"result","id":{},"data":{}}})", id, data);
  }
  static std::string EventFrame(std::string_view name, std::string_view data = "{}") {
    return fmt::format(R"({{"type":"event","name":"{}","data":{}}})", name, data);
  }
  static int IdOf(const std::string& request) { return std::stoi(Json::Parse(request).Get("id").AsText()); }

  /// Steps without sleeping, for tests that make many round trips.
  [[nodiscard]] bool Await(const std::function<bool()>& condition) {
    return Eventually([&] {
      Step();
      return condition();
    });
  }
  void Connect(ServerType type = ServerType::LobbyServer) { Connect(server, type); }
  void Connect(const TestWebSocketServer& to, ServerType type) {
    // Earlier opens are counted first, so that a second connect waits for its own notice and is
    // not satisfied by an old one.
    const auto before = std::ranges::count(journal, "open");
    network.ConnectToServer({to.Url(), type});
    ASSERT_TRUE(Await([&] { return std::ranges::count(journal, "open") > before && to.OpenCount() > 0; }));
  }
  void AnswerAll(const std::string& data = "{}") {
    // The handler runs after this call has returned, so it holds its own copy of the data.
    server.RespondWith([data](const std::string& request) { return std::vector{Result(IdOf(request), data)}; });
  }
  [[nodiscard]] bool AwaitMessages(size_t count) {
    return Await([&] { return server.Messages().size() >= count; });
  }
  [[nodiscard]] bool AwaitJournal(size_t count) {
    return Await([&] { return journal.size() >= count; });
  }

  // Declared first and so destroyed last, which lets it capture what the server and the controller
  // log while they are torn down.
  LogCapture log;
  TestWebSocketServer server;
  std::vector<std::string> journal;
  NetworkController network;

 private:
  class Driver : public Component {
    void OnUpdate() override { MainThreadUpdater::Tick(); }
  };

  Subscriptions notices;
};

}  // namespace tarvil
