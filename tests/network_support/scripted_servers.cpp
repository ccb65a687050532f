/*
 * Makes a controller create scripted connections, which record each request and answer it from a
 * map of scripts keyed by command. SendToServer stores the request in flight and calls Answer,
 * which either passes a result frame back within the same call or leaves the request waiting.
 * Setting a script tries the waiting requests again. Connections point back to their
 * ScriptedServers, which therefore aborts them and takes its factory out of the controller when it
 * is destroyed.
 */
#include "network_support/scripted_servers.h"

#include <optional>

namespace tarvil {

class ScriptedServers::Connection final : public AbstractConnection {
 public:
  explicit Connection(ScriptedServers& servers) : servers(&servers) {}

  void Connect(const ConnectingInfo& info) override {
    AbstractConnection::Connect(info);
    servers->connects.push_back(info);
    ++servers->activity;
    // A refused connect has already been recorded and counted, so tests can see the attempts.
    if (servers->refusesConnections) return OnEventDisconnect("refused");
    // Must come before the notice: a handler may send at once, and Answer ignores a connection
    // that is not open.
    isOpen = true;
    OnEventConnected();
  }

  bool IsConnecting() const override { return false; }
  bool IsConnected() const override { return isOpen; }
  void PingAsync(std::function<void(bool)> completed) override { completed(isOpen); }
  // Closes without a notice, unlike Disconnect.
  void Abort() override { isOpen = false; }

  void Disconnect() override {
    // Clears the flag before the notice, so handlers see a closed connection, and a second call
    // does nothing.
    if (!std::exchange(isOpen, false)) return;
    ++servers->activity;
    OnEventDisconnect("closed");
  }

  void SendToServer(const std::string& json) override {
    const Json frame = Json::Parse(json);
    inFlight = {std::stoll(frame["id"].AsText()), frame["name"].AsText(), frame["data"], GetServerType()};
    servers->requests.push_back(*inFlight);
    ++servers->activity;
    servers->Answer(*this);
  }

  void Receive(const Json& frame) {
    ++servers->activity;
    OnEventDataReceived(frame.Dump());
  }

  // Holds one request at a time and is overwritten by the next send, so the client must wait for
  // each result before it sends again.
  std::optional<SentRequest> inFlight;

 private:
  ScriptedServers* servers;
  bool isOpen = false;
};

ScriptedServers::ScriptedServers(NetworkController& controller) : controller(&controller) {
  // The list shares ownership with the controller and keeps closed connections too. The function
  // captures this, so the destructor has to remove it.
  controller.makeConnection = [this] { return connections.emplace_back(std::make_shared<Connection>(*this)); };
}

ScriptedServers::~ScriptedServers() {
  // Aborting raises no notices, which would otherwise run handlers in the middle of the
  // destruction.
  for (const auto& connection : connections) connection->Abort();
  if (controller) controller->makeConnection = nullptr;
}

void ScriptedServers::Reply(const std::string& command, const Json& data) {
  ReplyWith(command, [data](const Json&) { return data; });
}

void ScriptedServers::ReplyWith(const std::string& command, std::function<Json(const Json&)> makeData) {
  SetScript(command, [makeData](const Json& params) { return Json{{"data", makeData(params)}}; });
}

void ScriptedServers::Fail(const std::string& command, int code, const std::string& message) {
  const Json error = {{"code", code}, {"message", message}, {"details", message}};
  SetScript(command, [error](const Json&) { return Json{{"error", error}}; });
}

// An empty script differs from none at all: it holds the request even when answersByDefault is
// set.
void ScriptedServers::Hold(const std::string& command) { SetScript(command, nullptr); }

void ScriptedServers::SetScript(const std::string& command, Script script) {
  scripts[command] = std::move(script);
  // The script is stored first, so that a request already waiting for it is answered now.
  for (const auto& connection : connections) Answer(*connection);
}

void ScriptedServers::Answer(Connection& connection) {
  if (!connection.IsConnected() || !connection.inFlight) return;
  const auto script = scripts.find(connection.inFlight->name);
  // Without a script the request waits unless there are default answers; with one it waits only if
  // the script is empty.
  if (script == scripts.end() ? !answersByDefault : !script->second) return;

  // The slot is emptied before the reply goes out, because the reply's handler may send the next
  // request from inside Receive and fill it again.
  const SentRequest request = *std::exchange(connection.inFlight, std::nullopt);
  Json frame = script == scripts.end() ? Json{{"data", Json::Object()}} : script->second(request.data);
  frame["type"] = "result";
  // The reply carries the id of its request, so scripts need not know it.
  frame["id"] = request.id;
  connection.Receive(frame);
}

void ScriptedServers::Push(const std::string& event, const Json& data, ServerType from) {
  Open(from)->Receive({{"type", "event"}, {"name", event}, {"data", data}});
}

void ScriptedServers::Drop(ServerType type) { Open(type)->Disconnect(); }

std::shared_ptr<ScriptedServers::Connection> ScriptedServers::Open(ServerType type) const {
  for (const auto& connection : connections) {
    // Closed connections stay in the list, so after a reconnect this has to pass over the old one.
    if (connection->IsConnected() && connection->GetServerType() == type) return connection;
  }
  throw std::logic_error("The test has no open connection of that type.");
}

std::vector<Json> ScriptedServers::Requests(const std::string& command) const {
  std::vector<Json> found;
  for (const SentRequest& request : requests) {
    if (request.name == command) found.push_back(request.data);
  }
  return found;
}

}  // namespace tarvil
