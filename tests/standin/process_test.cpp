#include <algorithm>

#include "engine/platform/http_client.h"
#include "engine/platform/web_socket.h"
#include "support/eventually.h"
#include "support/standin_process.h"

namespace tarvil {
namespace {

HttpResponse Get(const std::string& url, const std::string& range = "") {
  HttpRequest request{.url = url};
  // An empty range sends no Range header at all, which asks for the whole file.
  if (!range.empty()) request.headers = {{"Range", range}};
  HttpTransfer transfer(request);
  EXPECT_TRUE(Eventually([&] { return transfer.Poll(); }));
  return transfer.Response();
}

class SocketClient {
 public:
  explicit SocketClient(const std::string& url)
      : socket(url, {.onMessage = [this](std::string_view text) { Keep(Json::Parse(text)); }}) {
    socket.Connect();
    // Waits only until the socket leaves Connecting, so a refused connection passes here too and
    // can then be checked with `Closes`.
    EXPECT_TRUE(Eventually([&] { return socket.State() != WebSocketState::Connecting; }));
  }

  void Send(const std::string& command, const Json& data = Json::Object()) {
    // The id goes out as text, but replies carry it as an integer, which is why `Call` awaits the
    // number.
    socket.Send(Json{{"type", "method"}, {"id", std::to_string(++lastId)}, {"name", command}, {"data", data}}.Dump());
  }

  Json Call(const std::string& command, const Json& data = Json::Object()) {
    Send(command, data);
    return Await("id", lastId);
  }

  // Takes the oldest frame not taken before whose key has the value, so two alike pushes are two answers.
  Json Await(const char* key, const Json& value) {
    Json found;
    // Every attempt takes the lock anew, so `Keep` can add frames between attempts. Frames that do
    // not match stay stored, so replies may be awaited in another order than they came.
    EXPECT_TRUE(Eventually([&] {
      const std::scoped_lock lock(mutex);
      const auto frame = std::ranges::find_if(frames, [&](const Json& each) { return each[key] == value; });
      if (frame == frames.end()) return false;
      found = std::move(*frame);
      frames.erase(frame);
      return true;
    }));
    return found;
  }

  bool Closes() {
    return Eventually([&] { return socket.State() == WebSocketState::Closed; });
  }

 private:
  void Keep(Json frame) {
    const std::scoped_lock lock(mutex);
    frames.push_back(std::move(frame));
  }

  std::mutex mutex;
  std::vector<Json> frames;
  int lastId = 0;
  // Declared last so that it is built after the mutex and frames its callback uses, and destroyed
  // before them.
  WebSocket socket;
};

TEST(StandinProcess, ServesContentWithRangesAndFaults) {
  const TempFolder content;
  // Each byte is the digit of its own offset, so a body shows at once which range was served.
  ReplaceFile(content / "Android/1/common", "0123456789");
  const StandinProcess server({"--content-dir", content.GetPath()});
  const std::string root = "http://" + server.Domain();

  const Json manifest = Json::Parse(Get(root + "/resources/manifest.json").body);
  EXPECT_TRUE(Json::Parse(Get(manifest["entries"].Items().at(0)["url"].AsText()).body).IsArray());
  const Json assets = Json::Parse(Get(root + "/assets/AssetsConfiguration.json.txt").body);
  const std::string url =
      root + "/assets/" + assets["configurations"].Items().at(0)["pathToRootAssets"].AsText() + "Android/1/common";
  EXPECT_EQ(Get(url, "bytes=0-").body, "0123456789");
  // The offsets run from 0 to 9, so a range from 10 starts just past the end.
  EXPECT_EQ(Get(url, "bytes=10-").status, 416);

  // Each case asks for "789". The corrupt one inverts the byte at offset 1 of that reply: '8' is
  // 0x38 and becomes 0xC7. Its literal is split because the 9 would otherwise be read as part of
  // the hex escape.
  const struct {
    const char* fault;
    int status;
    const char* body;
  } cases[] = {{"ignore_range", 200, "0123456789"},
               {"corrupt", 206,
                "7\xC7"
                "9"},
               {"error", 503, ""},
               {"cut", 206, ""}};
  for (const auto& [fault, status, body] : cases) {
    SCOPED_TRACE(fault);
    server.AddFault({{"on", "/common"}, {"do", fault}, {"times", 1}, {"bytes", 1}, {"code", 503}});
    const HttpResponse spoiled = Get(url, "bytes=7-");
    EXPECT_EQ(spoiled.status, status);
    EXPECT_EQ(spoiled.body, body);
    // The fault was good for one request, so the same range now comes back whole.
    EXPECT_EQ(Get(url, "bytes=7-").body, "789");
  }
}

TEST(StandinProcess, SendsALargeFileFromTheDiskWithRangesAndFaults) {
  const TempFolder content;
  std::string bytes(5 << 20, '\0');
  // The pattern repeats every 768 bytes, which divides no power of two, so data shifted by a whole
  // buffer of such a size would not compare equal.
  for (size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7 / 3);
  ReplaceFile(content / "Android/1/large", bytes);
  const StandinProcess server({"--content-dir", content.GetPath()});
  const std::string url = "http://" + server.Domain() + "/assets/release/Android/1/large";

  // A client that leaves once it has the length costs the server nothing more.
  for (int time = 0; time < 3; ++time) EXPECT_EQ(HttpStream({.url = url}).ContentLength(), bytes.size());
  EXPECT_EQ(Get(url).body, bytes);
  const size_t start = bytes.size() - 1000;
  const HttpResponse tail = Get(url, fmt::format("bytes={}-", start));
  EXPECT_EQ(tail.status, 206);
  EXPECT_EQ(tail.body, bytes.substr(start));
  EXPECT_EQ(Get(url, fmt::format("bytes={}-", bytes.size())).status, 416);

  server.AddFault({{"on", "/large"}, {"do", "corrupt"}, {"times", 1}, {"bytes", 1}});
  std::string spoiled = bytes.substr(start);
  // The fault's offset counts from the start of the reply, not of the file, so byte 1 of the tail
  // is the one inverted.
  spoiled[1] ^= '\xFF';
  EXPECT_EQ(Get(url, fmt::format("bytes={}-", start)).body, spoiled);
  // The reply stops after 3 of the 5 MiB, which the client has to report as an error and not as a
  // shorter file.
  server.AddFault({{"on", "/large"}, {"do", "cut"}, {"times", 1}, {"bytes", 3 << 20}});
  const HttpResponse cut = Get(url);
  EXPECT_TRUE(cut.IsError());
  EXPECT_EQ(Get(url).body, bytes);
}

TEST(StandinProcess, KeepsPlayersAcrossAKillAndMisbehavesOnOrder) {
  StandinProcess server;
  SocketClient auth("ws://api." + server.Domain() + "/client");
  const std::string url = auth.Call("auth.login.uuid", {{"device_uuid", "a"}})["data"]["authInfo"]["authURL"].AsText();
  SocketClient first(url);
  EXPECT_FALSE(first.Call("user.create", {{"nickname", "Ann"}}).Has("error"));

  server.Restart();
  EXPECT_TRUE(first.Closes());
  // One more character makes this an address that the login never gave out, so it must not lead to
  // a player.
  EXPECT_TRUE(SocketClient(url + "0").Closes());
  SocketClient lobby(url);
  // Nothing is created on this connection, so the account can only come from what the server kept
  // across the restart.
  EXPECT_TRUE(lobby.Await("name", "event.account_info")["data"]["yourUUID"].IsText());

  server.AddFault({{"on", "model.config"}, {"do", "error"}, {"code", 42}, {"times", 1}});
  EXPECT_EQ(lobby.Call("model.config")["error"]["code"], Json(42));
  EXPECT_EQ(lobby.Call("model.config")["data"]["groupMaxSize"], Json(6));
  // The request answered with the fault is recorded as well as the one answered properly.
  EXPECT_EQ(server.Requests("model.config").size(), 2u);

  // The fault fits any command but only once, so `server_info` uses it up and `ping` is answered
  // without the delay.
  server.AddFault({{"on", "*"}, {"do", "delay"}, {"seconds", 1000}, {"times", 1}});
  lobby.Send("server_info");
  const int64_t pingId = lobby.Call("ping")["id"].AsInteger();
  server.Skip(1000);
  // The ping was sent right after `server_info`, so the delayed reply has the id just before it.
  EXPECT_TRUE(lobby.Await("id", pingId - 1)["data"].Has("usersOnlineCount"));

  // A spoiled reply differs from the true one, the same way for the same seed, and is still a result.
  const Json config = lobby.Call("model.config")["data"];
  const auto spoiled = [&](uint32_t seed) {
    server.AddFault({{"on", "model.config"}, {"do", "mangle"}, {"share", 0.5}, {"seed", seed}, {"times", 1}});
    return lobby.Call("model.config");
  };
  const Json once = spoiled(3);
  EXPECT_EQ(once["type"], Json("result"));
  // Mangling may turn the data into an error, so whichever of the two is present gets compared.
  EXPECT_NE(once.Has("error") ? once["error"] : once["data"], config);
  // Each call raises the id by one, so the id is the only field in which two replies with the same
  // seed may differ.
  EXPECT_EQ(spoiled(3), [&] {
    Json again = once;
    again["id"] = once["id"].AsInteger() + 1;
    return again;
  }());
  EXPECT_EQ(lobby.Call("model.config")["data"], config);
  // Pushed events are spoiled alike, and come whole again once the faults are cleared. The stand-in never sends this
  // event by itself, so no push of its own (a group mate coming online) comes in between.
  const Json pushed = {{"uuid", "u1"}, {"online", true}};
  // Without `times` this fault stays until `ClearFaults`.
  server.AddFault({{"on", "event.probe"}, {"do", "mangle"}, {"share", 1}, {"seed", 5}});
  server.Control({{"push", {{"to", "lobby"}, {"name", "event.probe"}, {"data", pushed}}}});
  EXPECT_NE(lobby.Await("name", "event.probe")["data"], pushed);
  server.ClearFaults();
  server.Control({{"push", {{"to", "lobby"}, {"name", "event.probe"}, {"data", pushed}}}});
  EXPECT_EQ(lobby.Await("name", "event.probe")["data"], pushed);

  // The echo address returns the client's own frame, so its type is still "method" and not
  // "result".
  SocketClient echo("ws://api." + server.Domain() + "/echo");
  echo.Send("anything");
  EXPECT_EQ(echo.Await("name", "anything")["type"], Json("method"));
  server.Control({{"disconnect", "lobby"}});
  EXPECT_TRUE(lobby.Closes());
}

}  // namespace
}  // namespace tarvil
