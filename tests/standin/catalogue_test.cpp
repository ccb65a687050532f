#include <fstream>
#include <regex>

#include "engine/reflect/value.h"
#include "network/commands/descriptors.h"
#include "network/json/custom_importers.h"
#include "network/protocol/command_catalogue.h"
#include "standin/standin_test.h"

namespace tarvil::standin {
namespace {

/// Reads as the client does, but keeps every key that the record lacks and every value it cannot hold.
class ShapeReader final : public ServerJsonReader {
 public:
  std::vector<std::string> faults;

 private:
  void OnMismatch(const Type& type, const Json& json) override {
    faults.push_back(fmt::format("{} cannot hold {}", type.name, json.Dump()));
  }
  void OnUnknownKey(const Type& type, const JsonMember& entry) override {
    faults.push_back(fmt::format("{} has no field {}", type.name, entry.key));
  }
};

/// Where the data does not fit the record; empty when it does.
std::string MisfitOf(const Type& record, const Json& data) {
  ShapeReader reader;
  const Value value = Value::Default(record);
  reader.Read(value.View(), data);
  return fmt::format("{}", fmt::join(reader.faults, "; "));
}

/// What is wrong with a result frame as the reply to one command of the catalogue; empty when nothing is.
std::string FaultOf(const CatalogueEntry& entry, const Json& result) {
  if (result.IsNull()) return "no reply";
  if (result.Has("error")) {
    const int64_t code = result["error"]["code"].IntegerOr(0);
    // The default record is an odd request, and a refusal of it is an answer; a command the server does not know,
    // parameters it cannot read, or a fault of its own are not.
    const bool isAnswer = code != static_cast<int>(ErrorCode::UnknownCommand) &&
                          code != static_cast<int>(ErrorCode::BadRequest) &&
                          code != static_cast<int>(ErrorCode::Internal);
    return isAnswer ? "" : result["error"].Dump();
  }
  const bool wantsData = entry.reply != &TypeOf<NoReply>() && !entry.reply->Members().empty();
  const Json& data = result["data"];
  if (wantsData && (data.IsNull() || (data.IsObject() && data.Members().empty()))) return "an empty reply";
  return MisfitOf(*entry.reply, data);
}

/// What is wrong with an event frame: a name the client does not listen for, or data that fits none of its records.
std::string FaultOfEvent(const List<EventCatalogueEntry>& catalogue, const Json& frame) {
  std::vector<std::string> misfits;
  for (const EventCatalogueEntry& entry : catalogue) {
    if (entry.eventName != frame["name"].AsText()) continue;
    std::string misfit = MisfitOf(*entry.data, frame["data"]);
    if (misfit.empty()) return "";
    misfits.push_back(std::move(misfit));
  }
  return misfits.empty() ? "no listener" : fmt::format("{}", fmt::join(misfits, " / "));
}

/// A record of this type as the client sends it when nothing is filled in, but with texts empty rather than absent,
/// as the screens send them: the stand-in takes an absent parameter for a malformed request.
Json Sample(const Type& type) {
  switch (type.kind) {
    case Type::Kind::Text:
      return "";
    case Type::Kind::Ref:
    case Type::Kind::Optional:
      return type.element->Is(Type::Kind::Class) ? Sample(*type.element) : nullptr;
    case Type::Kind::Class: {
      Json record = Json::Object();
      for (const tarvil::Member* member : type.Members()) {
        if (member->isStored) record[member->name] = Sample(*member->type);
      }
      return record;
    }
    default:
      return ToJson(Value::Default(type).View());
  }
}

class Catalogue : public StandinTest {};

TEST_F(Catalogue, ListsEveryCommandAndEventThatTheProtocolDescribes) {
  std::set<std::string> listed;
  for (const CatalogueEntry& entry : CommandCatalogue()) listed.insert(entry.commandName);
  for (const EventCatalogueEntry& entry : EventCatalogue()) listed.insert(entry.eventName);
  const std::regex command(R"re((?:NamedCommand|NamedEvent)<"([^"]+)"|(?:ApiMethod|ApiEvent)<[^;{]*\{\s*"([^"]+)")re");
  int seen = 0;
  for (const auto& file : std::filesystem::directory_iterator(TARVIL_PROTOCOL_FOLDER)) {
    std::ifstream stream(file.path());
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    for (auto match = std::sregex_iterator(text.begin(), text.end(), command); match != std::sregex_iterator();
         ++match) {
      const std::string name = (*match)[1].matched ? (*match)[1] : (*match)[2];
      EXPECT_TRUE(listed.contains(name)) << name << " in " << file.path().filename();
      ++seen;
    }
  }
  EXPECT_GT(seen, 200);
}

TEST_F(Catalogue, TheStandinAnswersEveryCommandWithTheRecordItsDescriptorReadsAndSendsOnlyEventsThatFit) {
  const std::string friendUuid = Enter("Friend").Uuid();
  TestClient auth(*server, "ws://api.game.test/client");
  TestClient lobby = Enter("Walker");
  lobby.Do("battle.request", {{"battleType", "solo"}, {"location", "warehouse"}});
  TestClient game = JoinBattle(lobby);
  game.Do("game.ready");

  const List<CatalogueEntry> catalogue = CommandCatalogue();
  // Leaving the battle ends what the others are sent to.
  std::vector<const CatalogueEntry*> order;
  for (const CatalogueEntry& entry : catalogue) order.push_back(&entry);
  std::ranges::stable_partition(order, [](const CatalogueEntry* entry) { return entry->commandName != "game.leave"; });

  // Parameters as a player would fill them in, for commands that must then succeed.
  const std::map<std::string, Json> filledIn = {
      {"auth.login.uuid", {{"device_os", "Android"}, {"device_uuid", "tablet"}}},
      {"auth.login.gpg", {{"authCode", "code"}}},
      {"auth.login.game_center", {{"playerId", "player"}}},
      {"auth.bind.gpg", {{"authCode", "other code"}}},
      {"auth.bind.game_center", {{"playerId", "other player"}}},
      {"user.about", {{"nickname", "Friend"}}},
      {"user.stats.personal_not_me", {{"userUUID", friendUuid}}},
      {"user.stats.battles_not_me", {{"userUUID", friendUuid}}},
      {"battle.cancel", Json::Object()},
      {"battle.request", {{"battleType", "solo"}, {"location", "warehouse"}}},
      {"friends.request.send", {{"value", friendUuid}}},
      {"inventory.rifle.set_active", {{"name", "svk"}}},
  };
  for (const CatalogueEntry* entry : order) {
    SCOPED_TRACE(entry->commandName);
    TestClient& client = entry->serverType == ServerType::Authorization ? auth
                         : entry->serverType == ServerType::GameServer  ? game
                                                                        : lobby;
    Json params = Sample(*entry->params);
    const auto filled = filledIn.find(entry->commandName);
    if (filled != filledIn.end()) {
      for (const JsonMember& member : filled->second.Members()) params[member.key] = member.value;
    }
    const Json result = client.Send(entry->commandName, params);
    EXPECT_EQ(FaultOf(*entry, result), "") << params;
    if (filled != filledIn.end()) EXPECT_FALSE(result.Has("error")) << result;
  }

  const List<EventCatalogueEntry> events = EventCatalogue();
  std::set<std::string> checked;
  for (const TestClient* client : {&auth, &lobby, &game}) {
    for (const Json& frame : client->inbox->frames) {
      if (frame["type"] != Json("event") || !checked.insert(frame.Dump()).second) continue;
      EXPECT_EQ(FaultOfEvent(events, frame), "") << frame;
    }
  }
  EXPECT_GT(checked.size(), 20u);
}

}  // namespace
}  // namespace tarvil::standin
