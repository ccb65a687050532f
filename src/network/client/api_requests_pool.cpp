/*
 * Sends commands through a fixed set of reusable slots and turns results into typed replies. Send
 * picks the client for the command's server and starts a ResultWait routine, which resumes when
 * the query has ended and calls Complete. Complete runs the caller's completion and then gives the
 * slot back, so the caller must not free it as well. A missing connection, an abandoned query and
 * unreadable data all reach the caller of SendBackToReply as a reply with an error.
 */
#include "network/client/api_requests_pool.h"

#include "engine/base/core/log.h"
#include "engine/reflect/enums.h"
#include "network/client/network_client.h"
#include "network/client/network_controller.h"
#include "network/json/custom_importers.h"

namespace tarvil::inline network {
namespace {

AnyReply ReadReply(const Type& dataType, const Json& frame) {
  // Data and error share one try: if either cannot be read, the half-filled reply is dropped for
  // one with kParseError.
  try {
    const AnyReply reply{.data = Value::Default(dataType), .error = FromJson<Ref<ErrorData>>(frame["error"])};
    ServerJsonReader().Read(reply.data.View(), frame["data"]);
    return reply;
  } catch (const std::exception& error) {
    return {.error = ErrorData{.code = ErrorData::kParseError, .message = error.what(), .details = "parse_error"}};
  }
}

}  // namespace

/// Waits for the query in its first step, and completes the slot in its second.
class ApiRequestWWW::ResultWait final : public SteppedRoutine {
 public:
  ResultWait(Handle<ApiRequestWWW> request, std::shared_ptr<ServerCommandQuery> query)
      : request(std::move(request)), query(std::move(query)) {}

  std::shared_ptr<SteppedRoutine> Current() const override { return isWaiting && request ? query : nullptr; }

  bool MoveNext() override {
    // A slot that no longer exists ends the routine without a completion, since the callback went
    // with it.
    if (!request) return false;
    if (!std::exchange(isWaiting, true)) return true;
    request->Complete({.isNetworkError = query->IsAbandoned(), .reason = query->error}, query->result);
    return false;
  }

 private:
  Handle<ApiRequestWWW> request;
  std::shared_ptr<ServerCommandQuery> query;
  bool isWaiting = false;
};

Ref<DebugInfoApiQuery> ApiRequestWWW::CreateDebugInfoApi(const CommandApi& command) {
  const Ref<DebugInfoApiQuery> info = DebugInfoApiQuery{.apiName = command.GetCommandName(),
                                                        .prettyJsonString = command.GetJsonWithParams(),
                                                        .serverType = EnumName(command.GetServerType())};
  ApiMonitorConnector::Log(info);
  ApiMonitorConnector::Update(info);
  return info;
}

void ApiRequestWWW::SendBackToReply(const Ref<CommandApi>& command, const Type& dataType,
                                    Callback<AnyReply> onBackReply) {
  // dataType is held by reference until the reply, so it must outlive the request.
  Send(command,
       {this, [this, &dataType, onBackReply](const ErrorContext& context, const Json& result) {
          if (!context.isNetworkError) return onBackReply(ReadReply(dataType, result));
          // onError runs before the caller's reply, and both run while the slot is still taken.
          onError(context);
          onBackReply({.error = ErrorData{
                           .code = ErrorData::kNoConnection, .message = "Network error", .details = "Network error"}});
        }});
}

void ApiRequestWWW::Send(const Ref<CommandApi>& command, Completion completion) {
  // Stored before a client is looked up: without a connection, Complete runs inside this call and
  // needs both the callback and the flag.
  onEndSendData = std::move(completion);
  isUnderWay = true;
  const Ref<NetworkClient> client = controller.GetClientByServerType(command->GetServerType());
  if (client && command->TypeProtocol() == CommandApi::Protocol::WebSocket) {
    return MainThreadUpdater::StartRoutine(std::make_shared<ResultWait>(this, client->SendQuery(command)));
  }
  Log::Warning("Dont fine connection by type {} - Command - {}", EnumName(command->GetServerType()),
               command->GetCommandName());
  Complete({.isNetworkError = true, .reason = "not connection"}, nullptr);
}

void ApiRequestWWW::Complete(const ErrorContext& context, const Json& result) {
  // Freed twice, the slot would carry two commands at once.
  if (!std::exchange(isUnderWay, false)) return Log::Error("A one-shot callback ran twice: a request's completion");
  // The completion runs before the slot is freed, so a command sent from it takes another slot;
  // with all 100 in use, PopFreeRequest gives it null.
  Guarded([&] { std::exchange(onEndSendData, nullptr)(context, result); });
  pool.FreeRequest(*this);
}

ApiRequestsPool::ApiRequestsPool(NetworkController& controller) {
  // Growing the vector moves only the unique_ptrs, not the slots, so handles already in the free
  // list stay valid.
  for (int i = 0; i < kInitSize; ++i)
    FreeRequest(*requests.emplace_back(std::make_unique<ApiRequestWWW>(controller, *this)));
}

Handle<ApiRequestWWW> ApiRequestsPool::PopFreeRequest() {
  if (freeRequests.empty()) return nullptr;
  const Handle<ApiRequestWWW> request = freeRequests.back();
  freeRequests.pop_back();
  return request;
}

}  // namespace tarvil::inline network
