#pragma once

#include <map>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/base/core/event.h"
#include "network/events/server_event.h"

namespace tarvil::inline network {

class EventsFromServer;

/// A method of `owner` as the handler of an event, which the metrics name by its class and its own name:
///
///     Network().AddEventListener(ClientEvents::chat::chat_message, Handler<&ChatService::OnChatMessage>(this));
template <auto method, class Owner>
struct MethodHandler {
  Owner* owner;
};
template <auto method, class Owner>
MethodHandler<method, Owner> Handler(Owner* owner) {
  return {owner};
}

/// "ChatService.OnChatMessage" for a signature that names `&tarvil::social::ChatService::OnChatMessage`.
std::string MethodLabelIn(std::string_view signature);
template <auto method>
std::string MethodLabel() {
  return MethodLabelIn(__PRETTY_FUNCTION__);
}

/// The subscribers of event descriptors. Each name has one listener at the intake, which is never removed.
class ApiEventSubjects {
 public:
  explicit ApiEventSubjects(EventsFromServer& intake) : intake(intake) {}

  /// The handler's time is measured under `handlerLabel`.
  template <class T>
  Subscription Subscribe(ApiEvent<T> apiEvent, const Callback<Ref<T>>& handler, const std::string& handlerLabel) {
    const String name = apiEvent.eventName;
    if (!subjects.contains(name)) {
      const auto forward = [this, name](const Ref<T>& record) { OnEvent(name, Value::Of(record)); };
      AddSubject(MakeRef<EventServerBaseApiEvent<T>>(apiEvent, forward));
    }
    return AddHandler(name, handler, [handler](const Value& record) { handler(record.As<Ref<T>>()); }, handlerLabel);
  }

  /// "ChatService.OnCreate" for a handler made in `void tarvil::social::ChatService::OnCreate()`: the nearest name
  /// that a function or lambda has.
  static std::string LabelOf(std::source_location subscriber);

  /// Reads `dataText` and hands it to the subscribers at once.
  void Emulate(const String& name, const String& dataText);

 private:
  struct Subject {
    const Type* dataType;
    std::string metric;
    Event<Value> records;
  };

  void AddSubject(const Ref<ServerEvent>& listener);
  Subscription AddHandler(const String& name, CallbackBase handler, Callback<Value> call,
                          const std::string& handlerLabel);
  void OnEvent(const String& name, const Value& record);

  EventsFromServer& intake;
  std::map<String, Subject> subjects;
};

}  // namespace tarvil::inline network
