/*
 * Runs through the whole catalogue of commands and events and checks that each one reaches the
 * right server and reads its record completely. A sample is generated from the reflected type of
 * the record, sent by a test server, read by the client, written back to JSON and compared with
 * what was sent. Overloads turn the different ways of declaring a command or event into one common
 * case, so two loops cover them all. A field that is not read or not written back shows up as a
 * difference.
 */
#include <set>

#include "engine/reflect/json_mapping.h"
#include "network/protocol/each_command.h"
#include "network/socket_test.h"

namespace tarvil {
namespace {

constexpr ServerType kSignIn = ServerType::Authorization;
constexpr ServerType kLobby = ServerType::LobbyServer;
constexpr ServerType kGame = ServerType::GameServer;

/// JSON with a value in every field, however deep. A record that nobody registered cannot be written back.
Json SampleOf(const Type& type) {
  using Kind = Type::Kind;
  // These two are recognised by the address of their type before the switch, because their JSON
  // does not follow from their fields: the collection is an array of name and value pairs.
  if (&type == &TypeOf<StatsCollection>()) return Json::Array{SampleOf(TypeOf<Stat>())};
  if (&type == &TypeOf<Stat>()) return {{"stat", "money"}, {"value", 1}};
  switch (type.kind) {
    case Kind::Bool:
      return true;
    case Kind::Float:
      return 1.5;
    case Kind::Text:
      return "text";
    case Kind::Optional:
    case Kind::Ref:
      // Wrappers get the sample of what they hold, so no null hides a field. A record that
      // contains its own kind, even through a list, would make this recursion endless.
      return SampleOf(*type.element);
    case Kind::List:
      return Json::Array{SampleOf(*type.element)};
    case Kind::Class: {
      Json::Object members;
      for (const Member* member : type.Members()) {
        // Fields that are not stored are not written back, so including them would spoil the
        // comparison.
        if (member->isStored) members.push_back({member->name, SampleOf(*member->type)});
      }
      return members;
    }
    default:
      return 1;
  }
}

struct Case {
  std::string name;
  const Type* record;
  /// Sends or subscribes, so that the record that comes is written to `received`.
  std::function<void(Json& received)> start;
  // Events keep this default, as their cases name no server.
  ServerType server = kLobby;
};

template <class R>
ReplyCallback<R> Keep(Json& received) {
  // An error is written down like data, so a failed command shows its error in the comparison. The
  // JSON is held by reference and must still exist when the reply comes.
  return [&received](const NetworkReply<R>& reply) {
    received = reply.HasError() ? ToJson(reply.error) : ToJson(reply.data);
  };
}

template <class P, class R>
Case CaseOf(ApiMethod<P, R> method) {
  // The method is captured by value because the case is kept after this call returns. The command
  // is sent with default parameters.
  return {std::string(method.commandName), &TypeOf<R>(),
          [method](Json& received) { Network().Send(method, P{}, Keep<R>(received)); }, method.serverType};
}

template <class C>
Case CaseOf(std::type_identity<C>) {
  using R = typename C::Reply;
  // This instance only supplies the name and the server; a fresh one is made for each sending.
  const C command;
  return {std::string(command.UrlPref()), &TypeOf<R>(),
          [](Json& received) { Network().SendBackToReply(C::Make(), Keep<R>(received)); }, command.GetServerType()};
}

template <class T>
Case EventCaseOf(ApiEvent<T> event) {
  return {std::string(event.eventName), &TypeOf<T>(), [event](Json& received) {
            Network().AddEventListener(event, [&](const Ref<T>& data) { received = ToJson(data); });
          }};
}

template <class E>
Case EventCaseOf(std::type_identity<E>) {
  return {std::string(E::eventName), &TypeOf<typename E::EventReply>(), [](Json& received) {
            Network().AddEventListener(E::Make([&](const auto& data) { received = ToJson(data); }));
          }};
}

std::vector<Case> AllCommands() {
  std::vector<Case> cases;
  // The callback is generic because each command has its own type; overload resolution picks the
  // matching way to build the case.
  EachCommand([&](std::string_view, const auto& command) { cases.push_back(CaseOf(command)); });
  return cases;
}

std::vector<Case> AllEvents() {
  std::vector<Case> cases;
  EachEvent([&](std::string_view, const auto& event) { cases.push_back(EventCaseOf(event)); });
  return cases;
}

/// Where a command must go, by its name: sign-in and battle have servers of their own.
ServerType ServerOf(std::string_view name) {
  if (name.starts_with("auth.login.")) return kSignIn;
  if (name.starts_with("game.")) return kGame;
  return kLobby;
}

using Catalogue = SocketTest;

TEST_F(Catalogue, EveryCommandReachesItsServerAndReadsItsWholeReply) {
  std::map<ServerType, TestWebSocketServer> servers;
  for (const ServerType type : {kSignIn, kLobby, kGame}) Connect(servers[type], type);

  std::set<std::string> names;
  for (const Case& command : AllCommands()) {
    SCOPED_TRACE(command.name);
    EXPECT_EQ(command.server, ServerOf(command.name));
    TestWebSocketServer& target = servers[command.server];
    const Json sample = SampleOf(*command.record);
    // The reply must carry the id of its request. The sample's text is stored in the handler,
    // which stays in place until the next command replaces it.
    target.RespondWith(
        [data = sample.Dump()](const std::string& request) { return std::vector{Result(IdOf(request), data)}; });

    Json received;
    command.start(received);
    // The wait ends when the count of free requests is back at 100, so the reply has been handled
    // before it is compared.
    ASSERT_TRUE(Await([&] { return network.GetFreeRequestCount() == 100; }));
    EXPECT_EQ(received, sample);
    EXPECT_EQ(Json::Parse(target.Messages().back()).Get("name"), command.name);
    names.insert(command.name);
  }
  // Counts distinct names, so two commands of one name count once. Adding or removing a command
  // changes this number.
  EXPECT_EQ(names.size(), 165u);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Catalogue, EveryEventReachesItsListenerWhole) {
  Connect();
  // Listeners keep references to their elements while more are added. A deque leaves existing
  // elements in place when it grows at the end, whereas a vector could move them.
  std::deque<Json> received;
  std::set<std::string> names;
  for (const Case& event : AllEvents()) {
    // A listener reads its name into its own record, and a second reading of one name would meet the first one's
    // listener; nothing in the game listens for one name in two ways.
    if (!names.insert(event.name).second) continue;
    SCOPED_TRACE(event.name);
    const Json sample = SampleOf(*event.record);
    event.start(received.emplace_back());
    server.Send(EventFrame(event.name, sample.Dump()));
    // An error in the log ends the wait early, and the comparison that follows then reports the
    // event instead of a timeout.
    ASSERT_TRUE(Await([&] { return !received.back().IsNull() || !log.Errors().empty(); }));
    ASSERT_EQ(received.back(), sample);
  }
  EXPECT_EQ(names.size(), 82u);
}

}  // namespace

}  // namespace tarvil
