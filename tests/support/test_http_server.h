#pragma once

#include <climits>
#include <deque>
#include <vector>

#include "support/eventually.h"
#include "support/loopback_server.h"

namespace tarvil {

/// How a `TestHttpServer` misbehaves: `{.cutAfter = 400}`.
struct HttpFault {
  /// Answers with this status and no content.
  std::optional<int> status;
  std::optional<std::string> redirectTo;
  /// Closes the connection after so many bytes of the body.
  std::optional<size_t> cutAfter;
  /// Falls silent after so many bytes of the body, until the client gives up.
  std::optional<size_t> stallAfter;
  bool neverAnswer = false;
  bool ignoreRange = false;
  /// Sends the right number of wrong bytes.
  bool corrupt = false;
  bool omitLength = false;
  /// Lets pass requests without a "Range" header, such as one that only asks for the size.
  bool rangedOnly = false;
  /// How many requests it spoils.
  int times = INT_MAX;
};

/// An HTTP server on loopback that serves files from memory, honours ranges and records the requests.
class TestHttpServer {
 public:
  int Port() const { return server.Port(); }
  /// "localhost:port"
  std::string Domain() const;
  std::string Url(std::string_view path = "/") const;

  /// `path` starts with "/". Any other path is answered with 404.
  void Put(const std::string& path, std::string content);
  void Remove(const std::string& path);
  /// Faults of one path take their turns in the order given.
  void Misbehave(const std::string& path, HttpFault fault);
  void Behave();

  std::vector<ReceivedRequest> Requests() const;
  std::vector<ReceivedRequest> Requests(std::string_view path) const;

 private:
  struct Plan {
    std::optional<std::string> content;
    HttpFault fault;
  };

  void Serve(LoopbackPeer& peer);
  Plan Record(const ReceivedRequest& request);

  mutable std::mutex mutex;
  std::map<std::string, std::string> files;
  std::map<std::string, std::deque<HttpFault>> faults;
  std::vector<ReceivedRequest> requests;
  LoopbackServer server{[this](const auto& peer) { Serve(*peer); }};
};

}  // namespace tarvil
