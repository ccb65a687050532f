#pragma once

#include <memory>
#include <vector>

#include "network/client/server_command_query.h"
#include "network/commands/network_reply.h"

namespace tarvil::inline network {

class ApiRequestsPool;
class NetworkController;

/// Carries one command from its send to its reply, then returns to the pool.
class ApiRequestWWW final : public Tracked {
 public:
  struct ErrorContext {
    bool isNetworkError = false;
    String reason;
  };
  /// Gets the whole result frame; null after a network error.
  using Completion = Callback<ErrorContext, Json>;

  ApiRequestWWW(NetworkController& controller, ApiRequestsPool& pool) : controller(controller), pool(pool) {}

  /// Describes the command to the API monitor.
  static Ref<DebugInfoApiQuery> CreateDebugInfoApi(const CommandApi& command);

  /// `dataType` is the `Ref` type that the result's data is read into.
  void SendBackToReply(const Ref<CommandApi>& command, const Type& dataType, Callback<AnyReply> onBackReply);
  /// Without a connection to the command's server, `completion` runs inside this call.
  void Send(const Ref<CommandApi>& command, Completion completion);

  /// Told of a network error, after the reply has been made.
  Callback<ErrorContext> onError;

 private:
  class ResultWait;

  void Complete(const ErrorContext& context, const Json& result);

  NetworkController& controller;
  ApiRequestsPool& pool;
  Completion onEndSendData;
  /// From a send until its completion.
  bool isUnderWay = false;
};

/// Bounds the number of commands under way, over all servers.
class ApiRequestsPool {
 public:
  static constexpr int kInitSize = 100;

  explicit ApiRequestsPool(NetworkController& controller);

  /// The slot that was freed last; unset when all are busy.
  Handle<ApiRequestWWW> PopFreeRequest();
  void FreeRequest(ApiRequestWWW& request) { freeRequests.emplace_back(&request); }
  int GetFreeRequestsCount() const { return static_cast<int>(freeRequests.size()); }

 private:
  std::vector<std::unique_ptr<ApiRequestWWW>> requests;
  std::vector<Handle<ApiRequestWWW>> freeRequests;
};

}  // namespace tarvil::inline network
