#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "standin/lobby/commands.h"
#include "standin/model/realm.h"
#include "standin/transport/faults.h"
#include "standin/transport/http.h"

namespace tarvil::standin {

/// Gives epoch seconds.
using Clock = std::function<double()>;

enum class Endpoint { auth, lobby, game, echo };
BOOST_DESCRIBE_ENUM(Endpoint, auth, lobby, game, echo)

/// All the servers behind the one port, without the sockets: it routes requests and frames to the game, wraps the
/// answers, and is the only place where faults are injected.
class Server {
 public:
  Server(Options options, Clock clock);
  ~Server();

  Response Fetch(Request request);

  /// The HTTP status that refuses a WebSocket, or nothing when it may open.
  std::optional<int> Refuses(const Request& request);
  void Open(std::shared_ptr<Peer> peer, Request request);
  void Receive(Peer& peer, std::string_view frame);
  void Closed(Peer& peer);
  /// Lets go of every peer, and of the battles and timers that hold one. Nothing is served after it.
  void DropConnections();

  /// Lets time pass; to be called many times a second.
  void Tick();

  /// Carries out a test's order (see the README). Throws for one that makes no sense.
  Json Control(const Json& order);

 private:
  struct Session {
    std::shared_ptr<Peer> peer;
    Endpoint endpoint;
    Request request;
    /// Of a lobby session.
    Player* player = nullptr;
  };

  void CatchUp();
  Response ServeControl(const Request& request);
  void Answer(const Session& session, const Json& id, const std::string& name, const Json& data);
  Json Result(const Session& session, const std::string& name, const Json& data);
  Json Run(const Session& session, const std::string& name, const Json& data);
  void Remember(Json request);
  std::vector<std::shared_ptr<Peer>> PeersOf(const Json& endpoint) const;

  Clock clock;
  double skippedSeconds = 0;
  Realm realm;
  const Commands commands;
  Faults faults;
  std::map<const Peer*, Session> sessions;
  std::deque<Json> recentRequests;
  bool unsaved = false;
  double savedAt = 0;
};

}  // namespace tarvil::standin
