#include "network/commands/command_api.h"

#include "engine/base/text/text.h"
#include "engine/reflect/json_mapping.h"

namespace tarvil::inline network {

TARVIL_REFLECT(NoParams, Record) {}
TARVIL_REFLECT(NoReply, Record) {}

String CommandApi::GetCommandName() const { return Replace(UrlPref(), "/", ""); }

String CommandApi::GetJsonWithParams() const { return ToJson(param.View()).Dump(); }

String CommandApi::GetErrorFromNumber(int32_t code) {
  MakeErrorsArray();
  const auto found = errorDictionary.find(code);
  return found != errorDictionary.end() ? found->second : "Неизвестная ошибка.";
}

void CommandApi::UpdateStatus(Status status) {
  statusRequest = status;
  if (onStatusUpdated) onStatusUpdated(status);
}

}  // namespace tarvil::inline network
