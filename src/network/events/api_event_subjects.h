#pragma once

#include <map>
#include <source_location>

#include "engine/base/core/event.h"
#include "network/events/server_event.h"

namespace tarvil::inline network {

class EventsFromServer;

/// The subscribers of event descriptors. Each name has one listener at the intake, which is never removed.
class ApiEventSubjects {
 public:
  explicit ApiEventSubjects(EventsFromServer& intake) : intake(intake) {}

  /// The handler's time is measured under the name of the function that subscribed.
  template <class T>
  Subscription Subscribe(ApiEvent<T> apiEvent, const Callback<Ref<T>>& handler, std::source_location subscriber) {
    const String name = apiEvent.eventName;
    if (!subjects.contains(name)) {
      const auto forward = [this, name](const Ref<T>& record) { OnEvent(name, Value::Of(record)); };
      AddSubject(MakeRef<EventServerBaseApiEvent<T>>(apiEvent, forward));
    }
    return AddHandler(name, handler, [handler](const Value& record) { handler(record.As<Ref<T>>()); }, subscriber);
  }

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
                          std::source_location subscriber);
  void OnEvent(const String& name, const Value& record);

  EventsFromServer& intake;
  std::map<String, Subject> subjects;
};

}  // namespace tarvil::inline network
