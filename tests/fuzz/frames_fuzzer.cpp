// A server frame, as a socket hands it over, through everything that reads one: the result and event envelopes, the
// record of every command and event, and the tables that pushes change. The first byte picks the record; the rest
// is the frame.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/text/text.h"
#include "engine/reflect/json_mapping.h"
#include "fuzz/fuzz_setup.h"
#include "metagame/tournaments/model/group_tables.h"
#include "metagame/tournaments/model/solo_tables.h"
#include "network/commands/network_reply.h"
#include "network/events/events_from_server.h"
#include "network/json/custom_importers.h"
#include "network/records/class_utils.h"

namespace tarvil::fuzz {
namespace {

/// Every record that the game registers, in a fixed order.
const std::vector<const Type*>& Records() {
  static const std::vector<const Type*> records = [] {
    std::vector<const Type*> found;
    for (const Type* type : Type::AllDescribed()) {
      if (type->Is(Type::Kind::Class) && type->IsA(TypeOf<Record>()) && type->lifetime.construct) found.push_back(type);
    }
    std::ranges::sort(found, {}, &Type::fullName);
    return found;
  }();
  return records;
}

/// Listens to one name with any record.
class AnyRecordEvent final : public ServerEvent {
 public:
  AnyRecordEvent(String name, const Type& type) : name(std::move(name)), type(type) {}

  String Name() const override { return name; }
  const Type* DataType() const override { return &type; }

  bool MakeEvent(const SeverEventJson& event) override {
    ServerEvent::MakeEvent(event);
    heard = true;
    data = event.data;
    record = event.deserializedData.GetType() ? ToJson(event.deserializedData.View()) : Json();
    return true;
  }

  bool heard = false;
  std::string data;
  Json record;

 private:
  String name;
  const Type& type;
};

/// As a command's reply is read.
void ReadAsReply(const Type& type, const Json& frame) {
  try {
    const AnyReply reply{.data = Value::Default(type), .error = FromJson<Ref<ErrorData>>(frame["error"])};
    ServerJsonReader().Read(reply.data.View(), frame["data"]);
    // A record is written back in logs and copied into the models.
    static_cast<void>(ToJson(reply.data.View()).Dump());
    const Value copy = Value::Default(type);
    ClassUtils::UpdateFieldsIfNotNull(copy.View(), reply.data.View());
    if (reply.error) static_cast<void>(reply.error->GetErrorAsException());
  } catch (const std::exception&) {
    // The reply becomes a parse error; what matters is that nothing worse happens.
  }
}

/// What the listener heard of one frame: nothing when its record could not be read.
struct Heard {
  bool heard = false;
  std::string data;
  Json record;

  bool operator==(const Heard&) const = default;
};

template <class HandIn>
Heard Deliver(EventsFromServer& intake, AnyRecordEvent& listener, HandIn&& handIn) {
  listener.heard = false;
  std::forward<HandIn>(handIn)();
  intake.WaitUntilParsed();
  intake.UpdateMainThread();
  return {listener.heard, std::move(listener.data), std::move(listener.record)};
}

/// The frame as a tree and as its text: the parser's two readers must make the same record of it, or both refuse it.
void ReadAsEvent(EventsFromServer& intake, const Type& type, Json frame, const std::string& text) {
  const Json& name = frame["name"];
  const auto listener = MakeRef<AnyRecordEvent>(name.IsText() ? String(name.AsText()) : String("event"), type);
  intake.AddListener(listener);
  const Heard fromText = Deliver(intake, *listener, [&] { intake.EventText(text, ServerType::LobbyServer, false); });
  const Heard fromTree =
      Deliver(intake, *listener, [&] { intake.EventJson(std::move(frame), ServerType::LobbyServer, false); });
  intake.RemoveListener(listener);
  if (fromText != fromTree) __builtin_trap();
}

template <class Table, class Push>
void Apply(Table& table, const Json& data) {
  try {
    const auto push = FromJson<Ref<Push>>(data);
    if (!push) return;
    if constexpr (requires { table.ProcessCrudData(push); }) {
      table.ProcessCrudData(push);
      table.ProcessCrudData(push);  // now every row is there already
      static_cast<void>(table.GetAll().Count());
    } else {
      table.Apply(*push);
      table.Apply(*push);
    }
  } catch (const std::exception&) {
    // A push that cannot be read or applied is logged by the game and dropped.
  }
}

void ApplyToTables(const Json& data) {
  metagame::CrudTableSoloTournament tournaments;
  metagame::CrudTableSoloTournamentParticipant participants;
  metagame::CrudTableSoloTournamentTour tours;
  metagame::GroupTournamentTourCrud groupTours;
  Apply<decltype(tournaments), CrudDataSoloTournament>(tournaments, data);
  Apply<decltype(participants), CrudDataSoloTournamentParticipant>(participants, data);
  Apply<decltype(tours), CrudDataSoloTournamentTour>(tours, data);
  Apply<decltype(groupTours), CrudGroupTournamentTour>(groupTours, data);
}

}  // namespace
}  // namespace tarvil::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarvil;
  using namespace tarvil::fuzz;
  Setup();
  static EventsFromServer intake;
  if (size == 0) return 0;
  const Type& record = *Records()[data[0] % Records().size()];

  const std::string text = DecodeUtf8(TextOf(data + 1, size - 1));
  // The socket's thread only reads a frame through to learn its type; it must agree with the whole reading.
  std::string outlinedType;
  std::optional<Json::Kind> outlined;
  try {
    outlined = Json::Outline(text, "type", outlinedType);
  } catch (const std::exception&) {
  }
  Json frame;
  try {
    frame = Json::Parse(text);
  } catch (const std::exception&) {
    if (outlined) __builtin_trap();
    // The parser's thread reads an event's text itself, and must refuse it as well.
    static JsonTape tape;
    bool isRead = true;
    try {
      static_cast<void>(tape.Read(text));
    } catch (const std::exception&) {
      isRead = false;
    }
    if (isRead) __builtin_trap();
    return 0;  // logged as a frame that cannot be read
  }
  if (outlined != frame.GetKind()) __builtin_trap();
  if (!frame.IsObject()) return 0;
  const std::string type = frame.Get("type").TextOr("");
  if (type != outlinedType) __builtin_trap();
  if (type == "result") {
    try {
      static_cast<void>(frame.Get("id").AsInteger());
    } catch (const std::exception&) {
      return 0;
    }
    ReadAsReply(record, frame);
  } else {
    ApplyToTables(frame["data"]);
    ReadAsEvent(intake, record, std::move(frame), text);
  }
  return 0;
}
