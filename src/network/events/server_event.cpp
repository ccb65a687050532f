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
  if (&dataType == &TypeOf<Ref<Unit>>()) return Value::Of(MakeRef<Unit>());
  // A record is made from an object only; anything else where one was due cannot become it.
  const Type* element = dataType.element;
  if (element && element->kind == Type::Kind::Class && !data.IsNull() && !data.IsObject()) {
    throw DocumentError(data, fmt::format("expected an object for {}, found {}", element->name, data.Dump()));
  }
  const Value record = Value::Default(dataType);
  ServerJsonReader().Read(record.View(), data);
  return record;
}

}  // namespace tarvil::inline network
