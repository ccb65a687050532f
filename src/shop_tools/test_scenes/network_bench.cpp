/*
 * Drives a network connection by hand and turns each result into one line of text. The main bench
 * readies the services, subscribes to connects and disconnects, and then opens both connections;
 * its commands send a request and report the reply through one shared formatter and one shared
 * output. A successful sign-in can move the lobby connection to the address in the reply. The two
 * smaller components write straight to their own signals and share no state with the main bench.
 */
#include "shop_tools/test_scenes/network_bench.h"

#include "core/services/services.h"
#include "engine/base/core/log.h"
#include "engine/base/text/numbers.h"
#include "engine/reflect/reflect.h"
#include "network/protocol/account_api.h"
#include "network/protocol/battle_api.h"
#include "network/protocol/matchmaking_api.h"
#include "network/protocol/model_api.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(Test, Component) {
  TARVIL_FIELDS(serverAddress, deviceUuid, onLogMessage);
  TARVIL_METHODS(CreateUser, GetUserInfo, Authorize, GetBattleRequest);
}
TARVIL_REFLECT(TestReconnect, Component) {
  TARVIL_FIELDS(onLogMessage);
  TARVIL_METHODS(SendToServer);
}
TARVIL_REFLECT(PlatformSignInTest, Component) {
  TARVIL_FIELDS(onLogMessage);
  TARVIL_METHODS(SignIn, CallbackAuthenticate, CallbackAfterGetCode);
}

void Test::OnCreate() {
  // The bench may be the first thing to run, before anything has brought up the updater, the monitor and the network.
  Services::InitServices();
  // The handler does nothing with the event. Like the later subscriptions, it is kept in
  // `subscriptions` until `OnDestroy` clears them.
  subscriptions += Network().AddEventListener(ClientEvents::battle::playerShot, [](const auto&) {});
}

void Test::OnStart() {
  // Both handlers are in place before the first `ConnectToServer`, so a connection that opens or
  // drops at once still gets its line.
  subscriptions += NetworkController::OnConnectEvent.Subscribe({this, &Test::OnConnect});
  subscriptions += NetworkController::OnDisconnectEvent.Subscribe({this, &Test::OnDisconnect});
  // Sign-in goes to the authorization server, the other commands to the lobby; here both are the same address.
  Network().ConnectToServer({serverAddress, ServerType::Authorization});
  Network().ConnectToServer({serverAddress, ServerType::LobbyServer});
}

namespace {

// A null error means success: "user.info" gives "user.info done", and with an error whose message
// is "timeout" it gives "user.info failed: timeout".
std::string Outcome(std::string_view command, const Ref<ErrorData>& error) {
  if (!error) return fmt::format("{} done", command);
  return fmt::format("{} failed: {}", command, error->message);
}

}  // namespace

void Test::Show(const std::string& line) const {
  Log::Info("{}", line);
  onLogMessage.Invoke(line);
}

// Only lobby and game connections are announced; an authorization connection comes through here
// without a line.
void Test::OnConnect(const Ref<AbstractConnection>& connection) const {
  const ServerType type = connection->GetConnectingInfo().TypeServer;
  if (type == ServerType::LobbyServer) Show("Connect to LobbyServer");
  if (type == ServerType::GameServer) Show("Connect to GameServer");
}

void Test::OnDisconnect(const Ref<AbstractConnection>& connection) const {
  Show(fmt::format("Disconnect from {}", connection->GetConnectingInfo().UrlForLog()));
}

void Test::CreateUser() const {
  Network().SendBackToReply(
      UserCreate::Make({.avatar = "male1", .gender = "male", .nickname = "TestUser"}),
      {this, [this](const NetworkReply<UserCreateReply>& reply) { Show(Outcome("user.create", reply.error)); }});
}

void Test::GetUserInfo() const {
  Network().SendBackToReply(UserInfoCommand::Make(), {this, [this](const NetworkReply<AuthLogReply>& reply) {
                                                        Show(Outcome("user.info", reply.error));
                                                      }});
}

void Test::Authorize() const {
  Network().SendBackToReply(AuthLoginUUID::Make({.device_os = "Android", .device_uuid = deviceUuid}),
                            {this, [this](const NetworkReply<AuthLogReply>& reply) {
                               Show(Outcome("auth.login.uuid", reply.error));
                               // The outcome has been shown by now. Past this point the reply must
                               // hold both its data and `authInfo`, since each is dereferenced
                               // below.
                               if (reply.HasError() || !reply.data || !reply.data->authInfo) return;
                               // Until now the lobby connection was the bare endpoint, which takes only sign-in.
                               const String lobby = reply.data->authInfo->authURL;
                               // With an empty address, the lobby connection opened in `OnStart`
                               // is left as it is.
                               if (!lobby.empty()) Network().ConnectToServer({lobby, ServerType::LobbyServer});
                             }});
}

void Test::GetBattleRequest() const {
  // The reply type carries no data, so the line can tell only whether the request was accepted or
  // which error came back.
  Network().Send(ClientApi::matchmaking::request, {.battleType = "solo", .location = "warehouse"},
                 {this, [this](const NetworkReply<NoReply>& reply) { Show(Outcome("battle.request", reply.error)); }});
}

void Test::OnEventBattleFound(const Ref<BattleRecordData>& battle) const {
  // One `ConnectingInfo` serves both the connection and the log line, so the address shown is the
  // one used, in its form for logs.
  const ConnectingInfo info{battle->connectUrl, ServerType::GameServer};
  Network().ConnectToServer(info);
  // The address carries a token; the log gets it without.
  Show(fmt::format("Connect to the game server {}", info.UrlForLog()));
}

void TestReconnect::SendToServer() const {
  onLogMessage.Invoke("start send");
  // The handler does not look at the reply: "reply send" tells that an answer came back, not what
  // was in it.
  Network().Send(ClientApi::serverInfo::serverInfo, {}, {this, [this](const NetworkReply<ServerInfoData>&) {
                                                           onLogMessage.Invoke("reply send");
                                                           Log::Info("Callback");
                                                         }});
}

void PlatformSignInTest::CallbackAuthenticate(bool success, const String& message) const {
  // A success with the message "ok" reads as "auth=", the text `FormatBool` gives for true, then
  // ", message=ok".
  const std::string line = fmt::format("auth={}, message={}", FormatBool(success), message);
  Log::Info("{}", line);
  onLogMessage.Invoke(line);
}

void PlatformSignInTest::CallbackAfterGetCode(const String& code) const {
  // An empty code counts as no code: it is logged as an error and the success line is not reached.
  if (code.empty()) {
    Log::Error("code is null");
    onLogMessage.Invoke("code is null");
    return;
  }
  // Log and signal both get this fixed text, so `code` itself stays out of either. Keep it so when
  // changing the message.
  constexpr const char* kArrived = "code received";
  Log::Info("{}", kArrived);
  onLogMessage.Invoke(kArrived);
}

}  // namespace tarvil::shop_tools
