#pragma once

#include "standin/transport/server.h"
#include "support/temp_folder.h"

namespace tarvil::standin {

/// A client's end of a socket, with no network in between.
class TestClient {
 public:
  TestClient(Server& server, const std::string& url);

  /// The whole result frame, or null when none came.
  Json Send(const std::string& command, const Json& data = Json::Object());
  /// The reply's data; fails the test on an error.
  Json Do(const std::string& command, const Json& data = Json::Object());
  /// 0 on success.
  int ErrorOf(const std::string& command, const Json& data = Json::Object());
  void Disconnect() { server.Closed(*inbox); }

  /// The data of the events of one name, oldest first.
  std::vector<Json> Events(std::string_view name) const;
  /// Null when there was none.
  Json Last(std::string_view event) const;
  /// Where the first event of this name stands among the frames.
  size_t IndexOf(std::string_view event) const;
  /// An account stat, as the pushes so far have left it.
  Json Stat(std::string_view name) const;
  std::string Uuid() const { return Last("event.account_info")["yourUUID"].AsText(); }

  struct Inbox : Peer {
    void Send(std::string frame) override { frames.push_back(Json::Parse(frame)); }
    void Close() override { closed = true; }
    void Stall(double) override {}

    std::vector<Json> frames;
    bool closed = false;
  };
  Server& server;
  std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();

 private:
  int lastId = 0;
};

/// A server whose clock moves only by `Pass`.
class StandinTest : public testing::Test {
 protected:
  StandinTest() { Restart(); }

  void Restart(uint32_t seed = 1);
  void Pass(double seconds);
  Json LogIn(const std::string& device);
  /// Signs in as the device of this name, creating the player on the first visit.
  TestClient Enter(const std::string& nickname);
  std::string UuidOf(TestClient& client, const std::string& nickname);
  /// Connects to the battle that the lobby offered last.
  TestClient JoinBattle(TestClient& lobby);

  TempFolder folder;
  /// Noon on a Wednesday.
  double now = 1'767'787'200;
  std::unique_ptr<Server> server;
};

/// The value of one stat in a wire list of stats; null when it is not there.
Json StatIn(const Json& stats, std::string_view name);
Json First(const Json& list);

}  // namespace tarvil::standin
