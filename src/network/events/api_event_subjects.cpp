/*
 * Hands each server event to the handlers subscribed under its name and measures the time they
 * take. The first subscription to a name creates its subject and registers one listener at the
 * intake; later ones only join that subject. Emulated events skip the intake and take the same
 * last step.
 */
#include "network/events/api_event_subjects.h"

#include "engine/base/core/log.h"
#include "engine/base/text/text.h"
#include "network/diagnostics/client_metrics.h"
#include "network/events/events_from_server.h"

namespace tarvil::inline network {
namespace {

/// The class and the function of a qualified name.
std::string LastTwoScopes(const std::string& qualified) {
  // "tarvil::social::ChatService::OnCreate" becomes "ChatService.OnCreate"; a name with a single
  // scope stays whole.
  const std::vector<std::string> scopes = Split(Replace(qualified, "::", "."), '.');
  return Join(std::span(scopes).last(std::min<size_t>(2, scopes.size())), ".");
}

}  // namespace

std::string MethodLabelIn(std::string_view signature) {
  constexpr std::string_view kMethod = "method = &";
  const size_t start = signature.find(kMethod);
  if (start == std::string_view::npos) return "?";
  const std::string_view rest = signature.substr(start + kMethod.size());
  return LastTwoScopes(Replace(std::string(rest.substr(0, rest.find_first_of(";]"))), "(anonymous namespace)::", ""));
}

std::string ApiEventSubjects::LabelOf(std::source_location subscriber) {
  // This prefix has to go first, because its bracket would end the cut below too early. Cutting at
  // the bracket drops the parameters, and the last word then leaves out the return type.
  const std::string function = Replace(subscriber.function_name(), "(anonymous namespace)::", "");
  return LastTwoScopes(Split(Split(function, '(').front(), ' ').back());
}

void ApiEventSubjects::AddSubject(const Ref<ServerEvent>& listener) {
  subjects[listener->Name()] = {listener->DataType(), "event_logic__" + listener->Name()};
  // Comes after the subject is stored, since an event that arrives looks its subject up and throws
  // when there is none.
  intake.AddListener(listener);
}

Subscription ApiEventSubjects::AddHandler(const String& name, CallbackBase handler, Callback<Value> call,
                                          const std::string& handlerLabel) {
  // Shared, because the lambda needs the subscription that exists only once `Subscribe` has
  // returned.
  const auto subscription = std::make_shared<Subscription>();
  const std::string metric = fmt::format("event_handler__{}__{}", name, handlerLabel);
  *subscription = subjects.at(name).records.Subscribe([=](const Value& record) {
    // A handler that has become null ends its own subscription at the next event.
    if (!handler) return subscription->Dispose();
    if (record.IsAbsent()) return Log::Exception(NullError("event is null. eventName=" + name.str()));
    const MeasuredScope measured(metric);
    call(record);
  });
  return *subscription;
}

void ApiEventSubjects::OnEvent(const String& name, const Value& record) {
  const Subject& subject = subjects.at(name);
  const MeasuredScope measured(subject.metric);
  // A handler that throws is logged, and the handlers after it still hear of the event.
  subject.records.Invoke(record);
}

void ApiEventSubjects::Emulate(const String& name, const String& dataText) {
  const auto found = subjects.find(name);
  // Only names that were subscribed to at some time are known here.
  if (found == subjects.end()) return Log::Error("subscribers not found for event {}", name);
  OnEvent(name, ReadEventData(*found->second.dataType, dataText.empty() ? Json() : Json::Parse(dataText)));
}

}  // namespace tarvil::inline network
