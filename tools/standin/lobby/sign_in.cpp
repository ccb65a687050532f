#include "standin/lobby/sign_in.h"

#include "standin/lobby/account.h"
#include "standin/lobby/daily.h"
#include "standin/lobby/inventory.h"
#include "standin/lobby/lobby.h"
#include "standin/lobby/rewards.h"
#include "standin/social/residents.h"

namespace tarvil::standin {
namespace {

/// A way to prove who one is. The stand-in takes the identity at its word.
struct Method {
  const char* commandWord;
  const char* name;
  const char* identityKey;
};

constexpr Method kDevice{"uuid", "byUUID", "device_uuid"};
constexpr Method kPlayGames{"gpg", "byGoogleGS", "authCode"};
constexpr Method kGameCenter{"game_center", "byAppleGC", "playerId"};

const std::string& IdentityOf(const Method& method, const Json& data) {
  const std::string& identity = data[method.identityKey].AsText();
  Require(!identity.empty(), "The identity is empty.", ErrorCode::BadRequest);
  return identity;
}

Player* FindByIdentity(Realm& realm, const Method& method, const std::string& identity) {
  for (auto& [uuid, player] : realm.state.players) {
    const auto found = player.identities.find(method.name);
    if (found != player.identities.end() && found->second == identity) return &player;
  }
  return nullptr;
}

Json AuthReply(const Realm& realm, const Player& player, const Request& request) {
  const Json authInfo = {
      {"authToken", player.token},
      {"authURL", request.SocketUrl("/client?token=" + player.token)},
      {"registeredAuthMethods", ArrayOf(player.identities, [](const auto& identity) { return identity.first; })}};
  Json reply = {{"authInfo", authInfo}};
  if (player.IsCreated()) reply["userInfo"] = {{"stats", StatList(AccountStats(realm, player))}};
  return reply;
}

Json LogIn(Realm& realm, const Request& request, const Method& method, const std::string& identity) {
  if (const Player* known = FindByIdentity(realm, method, identity)) return AuthReply(realm, *known, request);
  const std::string uuid = realm.state.NextUuid("player");
  const Player& player = realm.state.players[uuid] = {
      .uuid = uuid, .token = NewToken(), .identities = {{method.name, identity}}, .settings = DefaultSettings()};
  return AuthReply(realm, player, request);
}

Json Bind(const Call& call, const Method& method) {
  const std::string& identity = IdentityOf(method, call.data);
  const Player* owner = FindByIdentity(call.realm, method, identity);
  Require(!owner || owner == &call.player, "That account is bound to another player.");
  call.player.identities[method.name] = identity;
  return AuthReply(call.realm, call.player, call.request);
}

Json Unbind(const Call& call, const Method& method) {
  auto& identities = call.player.identities;
  Require(identities.contains(method.name), "That account is not bound.");
  Require(identities.size() > 1, "That is the only way to sign in as this player.");
  identities.erase(method.name);
  return AuthReply(call.realm, call.player, call.request);
}

/// A blank choice, which the client sends when a picker was not touched, gets the fallback.
std::string ChoiceOr(const Json& choice, const std::string& fallback) {
  return choice.TextOr("").empty() ? fallback : choice.AsText();
}

Json CreatePlayer(const Call& call) {
  auto& [realm, player, data, request] = call;
  Require(!player.IsCreated(), "The player exists already.");
  const std::string avatar = ChoiceOr(data["avatar"], realm.world.rules.freeAvatars.at(0));
  CheckNickname(realm, player, data["nickname"].TextOr(""));
  CheckAvatar(realm, player, avatar);

  // Done while the player has no name, so that nothing is pushed ahead of the account.
  for (const ItemKind* kind : kItemKinds) GiveItem(realm, *kind, player, (realm.world.*kind->catalogue).items.at(0));
  for (const Reward& reward : realm.world.rules.startingKit) Grant(realm, player, reward);

  player.nickname = call.Text("nickname");
  player.avatar = avatar;
  player.gender = ChoiceOr(data["gender"], "male");
  player.flag = ChoiceOr(data["flag"], "flags_96");
  player.lang = data["lang"].TextOr("");
  player.career.created = realm.EpochSeconds();
  TurnDay(realm, player);
  WelcomeNewcomer(realm, player);
  PushEverything(realm, player);
  return AuthReply(realm, player, request);
}

}  // namespace

Json SignIn(Realm& realm, const Request& request, const std::string& command, const Json& data) {
  for (const Method& method : {kDevice, kPlayGames, kGameCenter}) {
    if (command == fmt::format("auth.login.{}", method.commandWord)) {
      return LogIn(realm, request, method, IdentityOf(method, data));
    }
  }
  throw Refusal(ErrorCode::UnknownCommand, "Unknown command.");
}

Player* FindByToken(Realm& realm, const std::string& token) {
  for (auto& [uuid, player] : realm.state.players) {
    if (!player.resident && player.token == token) return &player;
  }
  return nullptr;
}

void AddSignInCommands(Commands& commands) {
  commands.Action("user.create", CreatePlayer);
  commands.Query("user.info", [](const Call& call) { return AuthReply(call.realm, call.player, call.request); });
  for (const Method& method : {kPlayGames, kGameCenter}) {
    const std::string word = method.commandWord;
    commands.Action("auth.bind." + word, [method](const Call& call) { return Bind(call, method); });
    commands.Action("auth.unbind." + word, [method](const Call& call) { return Unbind(call, method); });
  }
}

}  // namespace tarvil::standin
