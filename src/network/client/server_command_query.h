#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "network/commands/command_api.h"
#include "network/diagnostics/api_monitor.h"
#include "network/dispatch/main_thread_updater.h"

namespace tarvil::inline network {

/// One request in a queue. As a routine, it ends when its result has come.
class ServerCommandQuery final : public SteppedRoutine {
 public:
  /// `idCounter` is that of the client through which the request is made. It numbers every send, also by later clients.
  ServerCommandQuery(Ref<CommandApi> command, std::shared_ptr<int32_t> idCounter);

  /// The `message` of a result frame's error, or "".
  static String GetErrorString(const Json& frame) { return frame["error"]["message"].TextOr(""); }

  /// Takes the next id, and gives the frame to send.
  std::string BeginSend();
  void SetDone(const String& errorText, const std::string& frameText, Json frame);

  /// Ends it without a result, as a network error.
  void SetAbandoned();
  bool IsAbandoned() const { return isAbandoned; }
  bool IsDone() const { return isDone; }
  bool MoveNext() override { return !isDone; }

  const Ref<CommandApi> command;
  const Ref<DebugInfoApiQuery> debugInfo;
  /// Of the latest send.
  std::optional<int64_t> id;
  // To be read once it is done.
  String error;
  Json result;

 private:
  std::string FormatFrame() const;

  const std::shared_ptr<int32_t> idCounter;
  const String method;
  const String paramsString;
  bool isAbandoned = false;
  std::atomic<bool> isAnswered = false;
  std::atomic<bool> isDone = false;
};

/// The requests for one type of server. They outlive a connection: the next client sends what is left.
struct RequestQueue {
  /// Guards the list, the ids in it and each client's request in flight.
  std::recursive_mutex synx;
  std::vector<std::shared_ptr<ServerCommandQuery>> queries;
};

}  // namespace tarvil::inline network
