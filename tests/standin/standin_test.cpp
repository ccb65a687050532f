#include "standin/standin_test.h"

namespace tarvil::standin {

TestClient::TestClient(Server& server, const std::string& url) : server(server) {
  const Request request{.target = url.substr(url.find('/', std::string_view("ws://").size())), .host = "game.test:81"};
  if (server.Refuses(request)) throw std::runtime_error("Refused " + url);
  server.Open(inbox, request);
}

Json TestClient::Send(const std::string& command, const Json& data) {
  // Only frames that arrive during this command are searched for its result.
  const size_t before = inbox->frames.size();
  server.Receive(*inbox, fmt::format(R"({{"type": "method",  "id": "{}","name": "{}","data":  {} }})", ++lastId,
                                     command, data.Dump()));
  for (const Json& frame : std::span(inbox->frames).subspan(before)) {
    if (frame["type"] == Json("result") && frame["id"] == Json(lastId)) return frame;
  }
  return nullptr;
}

Json TestClient::Do(const std::string& command, const Json& data) {
  const Json result = Send(command, data);
  EXPECT_TRUE(result["data"].IsObject() && !result.Has("error")) << command << ": " << result;
  return result["data"];
}

int TestClient::ErrorOf(const std::string& command, const Json& data) {
  const Json result = Send(command, data);
  // Without this check a missing reply would yield 0 and pass for success.
  EXPECT_FALSE(result.IsNull()) << command;
  return static_cast<int>(result["error"]["code"].IntegerOr(0));
}

std::vector<Json> TestClient::Events(std::string_view name) const {
  std::vector<Json> events;
  for (const Json& frame : inbox->frames) {
    // Results carry no event name, so the empty default passes over them.
    if (frame["name"].TextOr("") == name) events.push_back(frame["data"]);
  }
  return events;
}

Json TestClient::Last(std::string_view event) const {
  const auto events = Events(event);
  return events.empty() ? Json() : events.back();
}

size_t TestClient::IndexOf(std::string_view event) const {
  const auto& frames = inbox->frames;
  const auto found = std::ranges::find_if(frames, [&](const Json& frame) { return frame["name"].TextOr("") == event; });
  EXPECT_NE(found, frames.end()) << event;
  return found - frames.begin();
}

Json TestClient::Stat(std::string_view name) const {
  Json value;
  for (const Json& frame : inbox->frames) {
    // Matches by prefix, so longer event names count too. A push that lacks the stat leaves the
    // earlier value standing.
    if (!frame["name"].TextOr("").starts_with("event.account_info")) continue;
    if (const Json told = StatIn(frame["data"]["stats"], name); !told.IsNull()) value = told;
  }
  return value;
}

void StandinTest::Restart(uint32_t seed) {
  // The old server has to be gone before the new one opens the same data folder.
  server.reset();
  const Options options{.dataDir = folder / "data",
                        .contentDir = folder / "content",
                        .worldDir = ProgramFolder() / "standin-world",
                        .seed = seed};
  // The clock is read through the fixture at each call, so changing `now` is enough to move it.
  server = std::make_unique<Server>(options, [this] { return now; });
}

void StandinTest::Pass(double seconds) {
  now += seconds;
  // Skips no time of its own; it makes the server act on what has fallen due at the new time.
  server->Control({{"skip", 0}});
}

Json StandinTest::LogIn(const std::string& device) {
  TestClient auth(*server, "ws://api.game.test/client");
  return auth.Do("auth.login.uuid", {{"device_os", "Android"}, {"device_uuid", device}});
}

TestClient StandinTest::Enter(const std::string& nickname) {
  const Json reply = LogIn(nickname);
  TestClient lobby(*server, reply["authInfo"]["authURL"].AsText());
  // The nickname is also the device id, so a second `Enter` with it finds `userInfo` and returns
  // to the same player.
  if (!reply.Has("userInfo")) lobby.Do("user.create", {{"nickname", nickname}, {"avatar", "male1"}, {"flag", "de"}});
  return lobby;
}

std::string StandinTest::UuidOf(TestClient& client, const std::string& nickname) {
  return client.Do("user.about", {{"nickname", nickname}})["uuid"].AsText();
}

TestClient StandinTest::JoinBattle(TestClient& lobby) {
  Json row;
  for (const Json& push : lobby.Events("crud_battle")) {
    // Later offers overwrite earlier ones, and pushes of other kinds are passed over.
    if (push.Has("create")) row = push["create"];
  }
  const Json reply = lobby.Do("battle.join", {{"battleUuid", row["battleUuid"]}});
  return {*server, reply["record"]["connectUrl"].AsText()};
}

Json StatIn(const Json& stats, std::string_view name) {
  for (const Json& stat : stats.Items()) {
    if (stat["stat"].AsText() == name) return stat["value"];
  }
  return nullptr;
}

Json First(const Json& list) { return list.Items().at(0); }

}  // namespace tarvil::standin
