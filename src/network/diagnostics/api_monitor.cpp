#include "network/diagnostics/api_monitor.h"

#include "engine/reflect/enums.h"

namespace tarvil::inline network {

TARVIL_RECORD(DebugInfoApiQuery, Record, apiName, errorJsonString, id, isSelect, prettyJsonString, replyJsonString,
              sendJsonString, serverType)

void ApiDebugger::UpdateEvent(const SeverEventJson& event) {
  if (!OnUpdate.HasListeners()) return;
  Update(DebugInfoApiQuery{
      .apiName = event.nameEvent, .replyJsonString = event.data, .serverType = EnumName(event.serverType)});
}

}  // namespace tarvil::inline network
