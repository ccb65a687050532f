#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "network/client/network_controller.h"

namespace tarvil {

struct SentRequest {
  int64_t id = 0;
  std::string name;
  Json data;
  ServerType server = ServerType::Unknown;
};

/// Plays all the servers of a controller, on the main thread and without sockets. Everything above the socket is real.
/// A request for which nothing is scripted stays in flight and, as with a real server, holds up those behind it.
class ScriptedServers {
 public:
  explicit ScriptedServers(NetworkController& controller);
  ~ScriptedServers();

  // What to answer to each request of that name from now on, and to one that is in flight. Texts are JSON.
  void Reply(const std::string& command, const Json& data = Json::Object());
  void Reply(const std::string& command, const char* json) { Reply(command, Json::Parse(json)); }
  void ReplyWith(const std::string& command, std::function<Json(const Json& params)> makeData);
  void Fail(const std::string& command, int code, const std::string& message = "error");
  /// Leaves such requests in flight until a later `Reply` or `Fail`.
  void Hold(const std::string& command);

  void Push(const std::string& event, const Json& data, ServerType from);
  /// The server closes the connection.
  void Drop(ServerType type);

  /// The parameters of every request of that name so far.
  std::vector<Json> Requests(const std::string& command) const;
  /// Every connect so far.
  const std::vector<ConnectingInfo>& Connects() const { return connects; }
  /// Changes whenever anything has been sent either way.
  int Activity() const { return activity; }

  /// Answers the commands that have no script with an empty record.
  bool answersByDefault = false;
  /// Makes connects fail.
  bool refusesConnections = false;

 private:
  class Connection;
  /// Gives the result frame without its type and id. An empty one holds the request.
  using Script = std::function<Json(const Json& params)>;

  void SetScript(const std::string& command, Script script);
  void Answer(Connection& connection);
  std::shared_ptr<Connection> Open(ServerType type) const;

  Handle<NetworkController> controller;
  std::vector<std::shared_ptr<Connection>> connections;
  std::map<std::string, Script> scripts;
  std::vector<SentRequest> requests;
  std::vector<ConnectingInfo> connects;
  int activity = 0;
};

}  // namespace tarvil
