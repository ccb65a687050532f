/*
 * Carries one command from the queue to its reply: the parameters are turned into text at
 * construction, each send draws an id, and the first answer closes it. SetDone and SetAbandoned
 * share `isAnswered`, so a later answer is only logged.
 */
#include "network/client/server_command_query.h"

#include "engine/base/core/log.h"
#include "engine/reflect/enums.h"
#include "network/json/pretty_json.h"

namespace tarvil::inline network {

ServerCommandQuery::ServerCommandQuery(Ref<CommandApi> newCommand, std::shared_ptr<int32_t> idCounter)
    : command(std::move(newCommand)),
      debugInfo(DebugInfoApiQuery{}),
      idCounter(std::move(idCounter)),
      method(command->GetCommandName()),
      paramsString(command->GetJsonWithParams()) {
  debugInfo->apiName = method;
  // No id is drawn yet, so this copy shows the counter as it stands, say 0, where BeginSend would
  // then send 1.
  debugInfo->sendJsonString = PrettyJson::FormatJson(FormatFrame());
  debugInfo->prettyJsonString = PrettyJson::FormatJson(paramsString);
  debugInfo->serverType = EnumName(command->GetServerType());
}

std::string ServerCommandQuery::FormatFrame() const {
  return fmt::format(R"({{"type": "method",  "id": "{0}","name": "{1}","data":  {2} }})", *idCounter, method,
                     paramsString);
}

std::string ServerCommandQuery::BeginSend() {
  // FormatFrame prints the counter, not `id`, so the raise has to come first. A repeated send
  // draws a new id.
  id = ++*idCounter;
  debugInfo->id = fmt::to_string(*id);
  command->UpdateStatus(CommandApi::Status::Processed);
  return FormatFrame();
}

void ServerCommandQuery::SetAbandoned() {
  if (isAnswered) return Log::Error("A one-shot callback ran twice: the reply of {}", method);
  // Set before SetDone, whose last step marks the query as done.
  isAbandoned = true;
  SetDone("not connection", "", nullptr);
}

void ServerCommandQuery::SetDone(const String& errorText, const std::string& frameText, Json frame) {
  // A second answer would complete the command's slot again, and run its reply's callback twice.
  if (isAnswered.exchange(true)) return Log::Error("A one-shot callback ran twice: the reply of {}", method);
  debugInfo->replyJsonString = PrettyJson::FormatJson(frameText);
  // Reads the frame, so it must precede the move below.
  debugInfo->errorJsonString = errorText.empty() ? GetErrorString(frame) : errorText;
  error = errorText;
  result = std::move(frame);
  command->UpdateStatus(CommandApi::Status::Completed);
  // Set last, so that the error and the result are filled in by then.
  isDone = true;
}

}  // namespace tarvil::inline network
