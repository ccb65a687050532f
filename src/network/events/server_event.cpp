#include "network/events/server_event.h"

#include "engine/base/core/log.h"
#include "network/json/custom_importers.h"
#include "network/records/common.h"

namespace tarvil::inline network {

String ServerEvent::Name() const {
  Log::Error("Not implemented.");
  return "";
}

bool ServerEvent::MakeEvent(const SeverEventJson& event) {
  serverType = event.serverType;
  jsonString = event.data;
  return false;
}

void ServerEvent::InvokeJson() {
  if (OnlyFromServer().value_or(serverType) == serverType) OnLaunchEvent();
}

Value ReadEventData(const Type& dataType, const Json& data) {
  Value record;
  ReadEventData(dataType, data, record);
  return record;
}

namespace {

const Json& AsJson(const Json& data) { return data; }
Json AsJson(const JsonNode& data) { return data.ToJson(); }

template <class Node>
void ReadData(const Type& dataType, const Node& data, Value& record) {
  if (&dataType == &TypeOf<Ref<Unit>>()) {
    record = Value::Of(MakeRef<Unit>());
    return;
  }
  // A record is made from an object only; anything else where one was due cannot become it.
  const Type* element = dataType.element;
  if (element && element->kind == Type::Kind::Class && !data.IsNull() && !data.IsObject()) {
    throw DocumentError(AsJson(data), fmt::format("expected an object for {}, found {}", element->name, data.Dump()));
  }
  // An absent record, so that nothing is counted as this is copied.
  record = Value::Default(dataType);
  ServerJsonReader().Read(record.View(), data);
}

}  // namespace

void ReadEventData(const Type& dataType, const Json& data, Value& record) { ReadData(dataType, data, record); }

void ReadEventData(const Type& dataType, const JsonNode& data, Value& record) { ReadData(dataType, data, record); }

}  // namespace tarvil::inline network
