/*
 * Joins the transport to the realm. For a WebSocket, Refuses comes before the handshake, Open
 * records a session keyed by the peer, Receive checks each frame and passes it to Answer, and
 * Closed undoes the entry; plain HTTP goes through Fetch alone. Injected faults act between these
 * steps and the code that does the work. Open, Receive, Tick and Control bring realm time up to
 * the clock, and the unsaved flag gathers changes for Tick to write out. Control lets a caller
 * steer all this while the server runs.
 */
#include "standin/transport/server.h"

#include <charconv>

#include "engine/base/core/log.h"
#include "standin/battle/battle.h"
#include "standin/battle/matchmaking.h"
#include "standin/lobby/lobby.h"
#include "standin/lobby/sign_in.h"
#include "standin/social/chat.h"
#include "standin/transport/content.h"

namespace tarvil::standin {
namespace {

constexpr size_t kRememberedRequests = 1000;
/// What timers change is written at this pace; what a command changes, before its reply.
constexpr double kSaveSeconds = 2;

// A path of no endpoint gives nothing, which Refuses turns into a 404, so Open may count on a
// value.
std::optional<Endpoint> EndpointOf(const Request& request) {
  const std::string path = request.Path();
  if (path == "/client") return request.Query("token") ? Endpoint::lobby : Endpoint::auth;
  if (path == "/game") return Endpoint::game;
  if (path == "/echo") return Endpoint::echo;
  return std::nullopt;
}

std::string TicketOf(const Request& request) { return request.Query("ticket").value_or(""); }

/// Requests carry their id as a text, and results must repeat it as an integer.
std::optional<int64_t> RequestId(const Json& id) {
  if (id.IsInteger()) return id.AsInteger();
  const std::string text = id.TextOr("");
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number in range: "12" gives 12, while "12a" and "" give nothing.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

Json ParseOrNull(std::string_view text) {
  try {
    return Json::Parse(text);
  } catch (const FormatError&) {
    return nullptr;
  }
}

Json Failure(ErrorCode code, const std::string& message) { return {{"error", Refusal(code, message).ToJson()}}; }

std::string ResultFrame(const Json& id, const Json& result) {
  return With({{"type", "result"}, {"id", id}}, result).Dump();
}

}  // namespace

Server::Server(Options options, Clock givenClock)
    : clock(std::move(givenClock)), realm(std::move(options), clock()), commands(LobbyCommands()) {
  OpenLobby(realm);
  realm.Save();
}

Server::~Server() {
  // An exception that left a destructor would end the process.
  Guarded([this] { realm.Save(); });
}

Response Server::Fetch(Request request) {
  const std::string path = request.Path();
  // Handled ahead of the record and the faults, so that an order is not spoiled by a fault on its
  // path. With control switched off the path falls through and gets a 404.
  if (path == "/control" && realm.options.control) return ServeControl(request);

  Remember({{"name", path}, {"data", {{"range", request.range}}}});
  const auto fault = faults.TakeForPath(path);
  if (fault && fault->kind == FaultKind::ignore_range) request.range.clear();
  Response response = ServeContent(realm, request);
  if (fault) Spoil(response, *fault);
  return response;
}

std::optional<int> Server::Refuses(const Request& request) {
  const auto endpoint = EndpointOf(request);
  if (!endpoint) return 404;
  // Any kind of fault on this path refuses the handshake with its code, 500 unless set. An unknown
  // path has returned already and uses up no fault.
  if (const auto fault = faults.TakeForPath(request.Path())) return fault->code;
  if (endpoint == Endpoint::lobby && !FindByToken(realm, *request.Query("token"))) return 401;
  return std::nullopt;
}

void Server::Open(std::shared_ptr<Peer> peer, Request request) {
  CatchUp();
  // Members in braces are evaluated from left to right, so the endpoint is read before the request
  // is moved away. The shared pointer in the session keeps the key valid.
  Session& session = sessions[peer.get()] = {peer, EndpointOf(request).value(), std::move(request)};
  peer->spoilEvent = [this](std::string_view name, Json& data) {
    if (const auto fault = faults.ManglerOfEvent(name)) faults.Mangle(data, *fault);
  };
  if (session.endpoint == Endpoint::game) ConnectToBattle(realm, TicketOf(session.request), peer);
  if (session.endpoint == Endpoint::lobby) {
    // Set before EnterLobby, so that Closed calls LeaveLobby even when entering fails part way.
    session.player = FindByToken(realm, *session.request.Query("token"));
    EnterLobby(realm, Found(session.player, "Unknown token."), peer, session.request);
    unsaved = true;
  }
}

void Server::Closed(Peer& peer) {
  // Taken out first, so nothing that runs below finds this session, while the node keeps it alive
  // until the end. A peer that is not listed, as after DropConnections, is ignored.
  const auto node = sessions.extract(&peer);
  if (!node) return;
  const Session& session = node.mapped();
  if (session.player) LeaveLobby(realm, *session.player, peer);
  if (session.endpoint == Endpoint::game) DisconnectFromBattle(realm, TicketOf(session.request), peer);
}

void Server::DropConnections() {
  sessions.clear();
  realm.Stop();
}

void Server::Receive(Peer& peer, std::string_view frame) {
  const Session& session = sessions.at(&peer);
  if (session.endpoint == Endpoint::echo) return peer.Send(std::string(frame));

  CatchUp();
  const Json request = ParseOrNull(frame);
  const auto id = RequestId(request["id"]);
  if (!id || !request["name"].IsText() || request["type"] != Json("method")) {
    // An id that cannot be read is answered as 0.
    return peer.Send(ResultFrame(id.value_or(0), Failure(ErrorCode::BadRequest, "Malformed request.")));
  }
  Remember({{"name", request["name"]}, {"data", request["data"]}});
  Answer(session, *id, request["name"].AsText(), request["data"]);
  // What a handler put off until after its reply goes out now.
  CatchUp();
}

void Server::Answer(const Session& session, const Json& id, const std::string& name, const Json& data) {
  const auto peer = session.peer;
  // Everything is captured by value because a delayed answer runs later, when the frame is gone.
  // The command itself waits too, and is not run if the peer has left by then.
  const auto answer = [this, id, name, data, peer] {
    if (sessions.contains(peer.get())) peer->Send(ResultFrame(id, Result(sessions.at(peer.get()), name, data)));
  };
  const auto fault = faults.TakeForCommand(name);
  if (!fault) return answer();
  switch (fault->kind) {
    case FaultKind::delay:
      return realm.After(fault->seconds, answer);
    case FaultKind::drop:
      return;
    case FaultKind::error:
      return peer->Send(ResultFrame(id, Failure(static_cast<ErrorCode>(fault->code), fault->message)));
    case FaultKind::close:
    case FaultKind::cut:
      return peer->Close();
    case FaultKind::stall:
      peer->Stall(fault->seconds);
      return answer();
    case FaultKind::corrupt:
      return peer->Send("{\"type\": \"result\", \"id\":");
    case FaultKind::ignore_range:
      return answer();
    case FaultKind::mangle: {
      // An error given here replaces the command, which then is not run.
      if (const auto code = faults.ErrorInstead(*fault)) {
        return peer->Send(ResultFrame(id, Failure(static_cast<ErrorCode>(*code), fault->message)));
      }
      if (!sessions.contains(peer.get())) return;
      Json result = Result(sessions.at(peer.get()), name, data);
      // Only the data is spoiled, so the client can still match the reply by its id.
      faults.Mangle(result["data"], *fault);
      return peer->Send(ResultFrame(id, result));
    }
  }
}

Json Server::Result(const Session& session, const std::string& name, const Json& data) {
  try {
    const Json reply = Run(session, name, data);
    // A command with nothing to return answers with an empty object, so a successful reply still
    // has its data member.
    return {{"data", reply.IsNull() ? Json(Json::Object()) : reply}};
  } catch (const Refusal& refusal) {
    Log::Info("Refused {}: {}", name, refusal.what());
    return {{"error", refusal.ToJson()}};
  } catch (const FormatError& error) {
    Log::Warning("Bad parameters of {}: {}", name, error.what());
    return Failure(ErrorCode::BadRequest, error.what());
  } catch (const std::exception& error) {
    Log::Exception(error);
    return Failure(ErrorCode::Internal, "The server failed.");
  }
}

Json Server::Run(const Session& session, const std::string& name, const Json& data) {
  if (name == "ping") return {};
  if (session.endpoint == Endpoint::game) {
    // Set before the command, so what it changed is saved by a later Tick even if it throws.
    unsaved = true;
    RunBattleCommand(realm, TicketOf(session.request), name, data);
    return {};
  }
  if (session.endpoint == Endpoint::auth) {
    Json reply = SignIn(realm, session.request, name, data);
    realm.Save();
    return reply;
  }
  // Only lobby sessions come this far: Receive answers echo itself, and game and auth have
  // returned above.
  return commands.Run(name, {realm, *session.player, data, session.request});
}

// The flag is only ever raised here, so a quiet advance does not hide an earlier change.
void Server::CatchUp() { unsaved |= realm.AdvanceTo(clock() + skippedSeconds); }

void Server::Tick() {
  CatchUp();
  // Measured in realm time, so a skip of 60 seconds also makes a save due.
  if (!unsaved || realm.Now() - savedAt < kSaveSeconds) return;
  unsaved = false;
  savedAt = realm.Now();
  realm.Save();
}

void Server::Remember(Json request) {
  if (!realm.options.control) return;
  recentRequests.push_back(std::move(request));
  if (recentRequests.size() > kRememberedRequests) recentRequests.pop_front();
}

Response Server::ServeControl(const Request& request) {
  try {
    return {.body = Control(Json::Parse(request.body)).Dump()};
  } catch (const std::exception& error) {
    return {.status = 400, .body = error.what(), .contentType = "text/plain"};
  }
}

std::vector<std::shared_ptr<Peer>> Server::PeersOf(const Json& endpoint) const {
  const auto wanted = DecodeEnum<Endpoint>(endpoint);
  // A separate list, so that closing or sending cannot disturb a walk over the sessions.
  std::vector<std::shared_ptr<Peer>> peers;
  for (const auto& [key, session] : sessions) {
    if (session.endpoint == wanted) peers.push_back(session.peer);
  }
  return peers;
}

Json Server::Control(const Json& order) {
  CatchUp();
  if (order.Members().empty()) throw FormatError("An order is an object with members.");
  Json answer = Json::Object();
  // Orders run in the sequence of the members, and one that throws leaves the earlier ones in
  // effect.
  for (const auto& [verb, value] : order.Members()) {
    if (verb == "fault") {
      faults.Add(value);
    } else if (verb == "clearFaults") {
      faults.Clear();
    } else if (verb == "skip") {
      // A negative skip counts as 0, so that it cannot take realm time back. Catching up at once
      // lets the next order in the same request see the new time.
      skippedSeconds += std::max(0.0, value.AsNumber());
      CatchUp();
    } else if (verb == "disconnect") {
      for (const auto& peer : PeersOf(value)) peer->Close();
    } else if (verb == "push") {
      for (const auto& peer : PeersOf(value["to"])) peer->SendEvent(value["name"].AsText(), value["data"]);
    } else if (verb == "systemMessage") {
      for (const Player* player : realm.ConnectedPlayers()) SendSystemMessage(realm, *player, value.AsText());
    } else if (verb == "holdFire") {
      realm.botsHoldFire = value.BoolOr(false);
    } else if (verb == "missFire") {
      realm.botsMiss = value.BoolOr(false);
    } else if (verb == "ambush" || verb == "wound") {
      // "ambush" passes true and "wound" false.
      for (const auto& [uuid, battle] : realm.battles) battle->Ambush(verb == "ambush");
    } else if (verb == "pickup") {
      for (const auto& [uuid, battle] : realm.battles) battle->DropPickup(value.AsText());
    } else if (verb == "requests") {
      answer["requests"] = Json::Array(recentRequests.begin(), recentRequests.end());
    } else {
      throw FormatError("Unknown order " + verb);
    }
  }
  return answer;
}

}  // namespace tarvil::standin
