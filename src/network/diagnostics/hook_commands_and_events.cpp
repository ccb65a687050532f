#include "network/diagnostics/hook_commands_and_events.h"

#include "engine/base/core/log.h"
#include "engine/base/text/numbers.h"
#include "network/diagnostics/client_metrics.h"

namespace tarvil::inline network {
namespace {

struct WebEvent : Record {
  Json data;
  String name;
  String type = "event";
};

struct WebResult : Record {
  Json data;
  int64_t id = 0;
  String type = "result";
};

}  // namespace

TARVIL_RECORD(WebEvent, Record, data, name, type)
TARVIL_RECORD(WebResult, Record, data, id, type)

TARVIL_REFLECT(EventEmulator, Asset) {
  TARVIL_FIELDS(json);
  TARVIL_METHODS(Emulate);
}

bool HookCommandsAndEvents::OnHookSendJsonToServer(const std::string& json, AbstractConnection& connection) {
  const MeasuredScope measured("HookCommandsAndEvents.OnHookSendJsonToServer");
  const Json request = Json::Parse(json);
  const auto id = ParseInt(request["id"].TextOr(request["id"].Dump()));
  if (!id || !request.Has("name")) return false;
  if (!hookCommand || hookCommand->OnHookCommandToServer(*id, request["name"].TextOr(""), json)) {
    InjectReply(*id, nullptr, connection.GetServerType());
  }
  return false;
}

void HookCommandsAndEvents::InjectEvent(Json data, const String& eventName, ServerType serverType) {
  const std::string frame = ToJson(WebEvent{.data = std::move(data), .name = eventName}).Dump();
  Log::Info("{}", frame);
  Network().SendCustomEventMessage(frame, serverType);
}

void HookCommandsAndEvents::InjectReply(int64_t id, Json data, ServerType serverType) {
  Network().OnReturnMessage("", ToJson(WebResult{.data = std::move(data), .id = id}).Dump(), serverType);
}

}  // namespace tarvil::inline network
