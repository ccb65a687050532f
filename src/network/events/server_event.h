#pragma once

#include <optional>

#include "engine/base/core/callback.h"
#include "engine/base/core/errors.h"
#include "engine/base/data/json_tape.h"
#include "network/commands/descriptors.h"

namespace tarvil::inline network {

/// An event as the parse thread leaves it.
struct SeverEventJson {
  SeverEventJson() = default;
  SeverEventJson(const SeverEventJson&) = default;
  /// Takes the texts, so that a list of events grows and is joined to another without copying them; the record's
  /// reference is copied, which costs a count.
  SeverEventJson(SeverEventJson&& other) noexcept
      : data(std::move(other.data)),
        isCustom(other.isCustom),
        nameEvent(std::move(other.nameEvent)),
        serverType(other.serverType),
        deserializedData(other.deserializedData),
        unreadable(other.unreadable) {}
  SeverEventJson& operator=(const SeverEventJson&) = default;

  /// Compact JSON; empty when the frame has no data.
  String data;
  /// Whether it was injected through `SendCustomEventMessage`.
  bool isCustom = false;
  String nameEvent;
  ServerType serverType = ServerType::Unknown;
  /// A `Ref` to the record that all listeners of the name get; nothing when the name had no listener.
  Value deserializedData;
  /// Its data could not be read into the record, so no listener gets it.
  bool unreadable = false;
};

/// A listener to the events of one name.
class ServerEvent {
 public:
  virtual ~ServerEvent() = default;

  virtual String Name() const;
  virtual std::optional<ServerType> OnlyFromServer() const { return std::nullopt; }
  /// The `Ref` type that the data is read into. The parse thread asks too.
  virtual const Type* DataType() const { return nullptr; }

  /// Takes the event, and tells whether there is anything to launch.
  virtual bool MakeEvent(const SeverEventJson& event);
  /// Launches it, unless it came from the wrong server.
  void InvokeJson();

  // Of the last event.
  ServerType serverType = ServerType::Unknown;
  String jsonString;

 private:
  virtual void OnLaunchEvent() {}
};

template <class T>
class EventServerBase : public ServerEvent {
 public:
  explicit EventServerBase(Callback<Ref<T>> onEvent = {}) : onEvent(std::move(onEvent)) {}

  /// The record of the last event.
  const Ref<T>& Get() const { return eventObject; }

  const Type* DataType() const final { return &TypeOf<Ref<T>>(); }
  /// Throws `TypeError` when the record was made for a listener of another type.
  bool MakeEvent(const SeverEventJson& event) override {
    ServerEvent::MakeEvent(event);
    const Value& record = event.deserializedData;
    eventObject = record.GetType() ? record.As<Ref<T>>() : nullptr;
    return static_cast<bool>(eventObject);
  }

  Callback<Ref<T>> onEvent;

 private:
  void OnLaunchEvent() override {
    Guarded([this] { onEvent(Ref<T>(eventObject)); });
  }

  Ref<T> eventObject;
};

template <class T>
class EventServerBaseApiEvent final : public EventServerBase<T> {
 public:
  EventServerBaseApiEvent(ApiEvent<T> apiEvent, Callback<Ref<T>> onEvent)
      : EventServerBase<T>(std::move(onEvent)), apiEvent(apiEvent) {}

  String Name() const override { return apiEvent.eventName; }

 private:
  ApiEvent<T> apiEvent;
};

/// An event as a class of its own. With a server named, the same event from any other is ignored.
///
///     listener = EventOnline::Make({this, &GroupService::OnOnline});
///     Network().AddEventListener(listener);
template <WireName kName, class T, ServerType... kOnlyFrom>
class NamedEvent final : public EventServerBase<T> {
 public:
  using EventReply = T;
  using EventServerBase<T>::EventServerBase;
  static constexpr const char* eventName = kName.text;

  static Ref<NamedEvent> Make(Callback<Ref<T>> onEvent = {}) { return MakeRef<NamedEvent>(std::move(onEvent)); }

  String Name() const override { return eventName; }
  std::optional<ServerType> OnlyFromServer() const override { return {kOnlyFrom...}; }
};

/// An event's data as a value of `dataType`, a `Ref`. It is absent for null, except that a `Unit` is always there.
/// Data that is there but is no object, for a record, throws `DocumentError`.
Value ReadEventData(const Type& dataType, const Json& data);
/// The same, read into `record` in place, which spares copying the record's count.
void ReadEventData(const Type& dataType, const Json& data, Value& record);
/// The same from the data of a frame's text, where it lies.
void ReadEventData(const Type& dataType, const JsonNode& data, Value& record);

}  // namespace tarvil::inline network
