/*
 * Signs test scenes in by talking to the network directly, without Registration and its windows. A
 * typed id goes to the authorization server, whose reply gives the lobby's address to dial, while
 * a typed token goes to the lobby in one step. The cheat methods turn their text into a number and
 * send it as a command. The separate creation scene sends a nickname and loads its next scene when
 * the server accepts it.
 */
#include "app/sign_in/developer_sign_in.h"

#include "app/sign_in/registration.h"
#include "core/game_state/network_values.h"
#include "core/game_state/update_events_from_server.h"
#include "core/settings/saved_settings.h"
#include "engine/base/core/log.h"
#include "engine/base/text/numbers.h"
#include "network/client/network_controller.h"
#include "network/protocol/account_api.h"
#include "network/protocol/cheat_api.h"

namespace tarvil::app {

namespace {

LongValueParam Amount(const String& text) {
  const auto value = ParseLong(text);
  // The throw comes before a command is made, so a bad text sends nothing: "250" yields 250, "abc"
  // throws.
  if (!value) throw FormatError(fmt::format("'{}' is not a whole number", text));
  return {.value = *value};
}

}  // namespace

TARVIL_REFLECT(AutoAuthorization, Component) {
  TARVIL_FIELDS(authorizationCustom, authorizationCustomToken);
  TARVIL_METHODS(OnAuthorizeCustom, StartAuthorization, StartAuthorizationByToken, SetCristals, SetGold, AddExp);
}

TARVIL_REFLECT(CreateUserStartScene, Component) {
  TARVIL_FIELDS(inputCreateUser, sceneLoader, modalWindow);
  TARVIL_METHODS(CreateUser);
}

void AutoAuthorization::OnAuthorizeCustom() {
  const String id = authorizationCustom->GetText();
  if (id.empty()) return;
  StartAuthorization(id);
  SavedSettings::Instance()->debugCustomId = id;
  SavedSettings::Save();
}

void AutoAuthorization::StartAuthorization(const String& id) {
  // Kept in a member because the login is sent later, when the server has connected.
  idAutorization = id;
  // Without this, a second start would leave two subscriptions, and each connection would send the
  // login twice.
  connects.Clear();
  // Subscribing comes before dialling, so that the connection cannot be missed.
  connects += UpdateEventsFromServer::Get().OnConnectToServer.Subscribe(this, &AutoAuthorization::OnConnectToServer);
  Network().ConnectToServer({NetworkValues::Get().workUrlWebSocket, ServerType::Authorization});
}

void AutoAuthorization::StartAuthorizationByToken() {
  const String token = authorizationCustomToken->GetText();
  if (token.empty()) return;
  // The port is written here, so the domain must not carry one of its own.
  const String url = fmt::format("ws://{}:8081/client?token={}", NetworkValues::Get().workDomen, token);
  Network().ConnectToServer({url, ServerType::LobbyServer});
}

void AutoAuthorization::SetCristals(const String& count) {
  Network().SendBackToReply(CheatCrystalsSet::Make(Amount(count)));
}

void AutoAuthorization::SetGold(const String& count) { Network().SendBackToReply(CheatMoneySet::Make(Amount(count))); }

void AutoAuthorization::AddExp(const String& count) { Network().SendBackToReply(CheatExpAdd::Make(Amount(count))); }

void AutoAuthorization::OnCreate() {
  authorizationCustom->SetText(SavedSettings::Instance()->debugCustomId);
  authorizationCustomToken->content = InputContent::Password;
}

void AutoAuthorization::OnConnectToServer(const ConnectingInfo& info) {
  Log::Info("Connect");
  if (info.TypeServer == ServerType::LobbyServer) Log::Info("LobbyServer connect");
  // The lobby connection that OnLoginReply opens raises this event too, and must not send the
  // login again.
  if (info.TypeServer != ServerType::Authorization) return;
  // The system is given as Android whatever the scene runs on.
  const auto login = AuthorizationLoginUuid::Make({.device_os = DeviceOS::android, .device_uuid = idAutorization});
  Network().SendBackToReply(login, {this, &AutoAuthorization::OnLoginReply});
}

void AutoAuthorization::OnLoginReply(const NetworkReply<AuthLogReply>& reply) {
  // A reply without sign-in data ends the attempt here, with no message on screen.
  if (!reply.data || !reply.data->authInfo) return;
  const String url = LobbyAddressOf(reply.data);
  // An empty address means that LobbyAddressOf found none it could use, and has logged why.
  if (!url.empty()) Network().ConnectToServer({url, ServerType::LobbyServer});
}

void CreateUserStartScene::CreateUser() {
  const String nickname = inputCreateUser->GetText();
  if (nickname.empty()) return;
  // Only the nickname is typed; the avatar and gender are fixed values.
  Network().SendBackToReply(UserCreate::Make({.avatar = "male1", .gender = "male", .nickname = nickname}),
                            {this, &CreateUserStartScene::OnUserCreated});
}

void CreateUserStartScene::OnUserCreated(const NetworkReply<UserCreateReply>& reply) {
  reply.HasError() ? modalWindow->ShowReplyErrorWindow(reply.error) : sceneLoader->OnLoadSceneClear();
}

}  // namespace tarvil::app
