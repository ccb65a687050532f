/*
 * Runs a sign-in from the choice of a way to the connection with the lobby. Each way first gets
 * its proof of identity, then AuthOnServer sends it as a login command once the authorization
 * server is connected. OnLoginReply checks the answer: a good one stores the player's record and
 * dials the lobby, a bad one shows a window whose closing starts another attempt. A Method value
 * travels along with the request, so the shared steps know which events to report and what to
 * restart.
 */
#include "app/sign_in/registration.h"

#include "app/sign_in/account_controller.h"
#include "core/analytics/analytics_service.h"
#include "core/localization/localization.h"
#include "engine/base/core/log.h"
#include "engine/platform/device.h"
#include "network/client/network_controller.h"
#include "network/json/custom_importers.h"
#include "network/protocol/account_api.h"

namespace tarvil::app {

namespace {

bool IsIPhone() { return Device::Current().platform == PlatformKind::IPhone; }

/// Unset when the player's record is neither a record nor left out.
std::optional<AuthLogReply> SignedInAs(const Ref<AuthInfo>& authInfo, const Json& userInfo) {
  // Left out or null, the server does not know the player yet. Anything else that is not a record is a reply gone
  // wrong, which must not send a known player off to make a second account.
  if (!userInfo.IsNull() && !userInfo.IsObject()) return std::nullopt;
  // An object may still hold something that does not parse as a player. The exception becomes the
  // same unset result as a value of the wrong kind.
  try {
    return AuthLogReply{.authInfo = authInfo, .userInfo = FromJson<Ref<UserInfo>>(userInfo)};
  } catch (const std::exception& error) {
    Log::Error("The login reply's player record does not parse: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

/// The login reply with the player's record as it came, so that a record of the wrong kind is told from one left out.
struct LoginReplyAsSent : Record {
  Ref<AuthInfo> authInfo;
  // Left unparsed until SignedInAs has judged it: null stands for a new player, an object is
  // parsed, and a value such as 5 is refused.
  Json userInfo;
};
TARVIL_RECORD(LoginReplyAsSent, Record, authInfo, userInfo)

/// What differs between the ways to sign in.
struct Registration::Method {
  /// The ends of the analytics events for the identity, and for the server's answer.
  std::string_view identityEvent;
  std::string_view serverEvent;
  // Whether a refusal is reported by its text; otherwise its code is sent.
  bool reportsErrorText;
  // Runs when the player closes the window about a refusal.
  void (Registration::*restart)();
};

TARVIL_REFLECT(Registration, Component) {
  TARVIL_FIELDS(useTestWindowAuthOnPC, useTestWindowAuthOnMobile, modalWindow, loginGPG, loginUUID,
                authorizationServerReConnector);
  TARVIL_METHODS(AuthUuid);
}

// An empty result means that there is no address to dial, so callers test for it before
// connecting. A missing reply or missing sign-in data gives the same result as an empty address,
// and a value like "8080" is turned into one.
String LobbyAddressOf(const Ref<AuthLogReply>& reply) {
  const String url = reply && reply->authInfo ? reply->authInfo->authURL : String();
  if (url.empty()) Log::Error("authURL == null");
  // Anything else, such as a number where the address belongs, would be dialled again and again.
  if (url.empty() || url.str().starts_with("ws://") || url.str().starts_with("wss://")) return url;
  Log::Error("authURL is not a WebSocket address");
  return "";
}

void Registration::StartAuthReg() {
  const bool isMobile = Device::Current().IsMobile();
  // Only the flag for the present kind of device counts: on a desktop, useTestWindowAuthOnMobile
  // has no effect.
  if (isMobile ? useTestWindowAuthOnMobile : useTestWindowAuthOnPC) return showTestAuthWindow();
  isMobile ? AuthMobile() : AuthUuid();
}

void Registration::AuthUuid() {
  loginUUID->AuthUUID({this, &Registration::AuthOnServerWithUuid}, {this, &Registration::ShowModalError});
  CurrentAuth::SetValue(AuthType::uuid);
}

void Registration::AuthMobile() {
  Log::Info("AuthMobile. lastLogin = {}", CurrentAuth::LastLogin());
  // Mobile devices other than an iPhone take the Google Play way.
  IsIPhone() ? AuthGC() : AuthGPG();
}

void Registration::AuthGPG() {
  Analytics().SendStringEvent("begin_authorization_on_google_play");
  loginGPG->AuthLogin({this, &Registration::AuthOnServerWithGPG}, {this, &Registration::ShowModalError});
  CurrentAuth::SetValue(AuthType::gpg);
}

void Registration::AuthGC() { Analytics().SendStringEvent("begin_authorization_on_apple"); }

void Registration::AuthCustomUuid(const String& id) {
  AuthOnServerWithUuid(id, DeviceOS::android);
  CurrentAuth::SetValue(AuthType::uuid);
}

void Registration::AuthOnServerWithUuid(const String& uuid, const String& osName) {
  Log::Info("AuthOnServerWithUUID");
  // These ends give "success_authorization_on_deviceId" for the identity and
  // "success_authorization_on_server_by_id" for the server's answer.
  AuthOnServer({"deviceId", "id", false, &Registration::AuthUuid},
               AuthLoginUUID::Make({.device_os = osName, .device_uuid = uuid}));
}

void Registration::AuthOnServerWithGPG(const String& authCode) {
  Log::Info("google_play auth code received");
  AuthOnServer({"google_play", "google_play", true, &Registration::AuthGPG},
               AuthLoginGPG::Make({.authCode = authCode}));
}

void Registration::AuthOnServerWithGC(const GameCenterParams& identity) {
  AuthOnServer({"apple", "apple", false, &Registration::AuthGC}, AuthLoginGameCenter::Make(identity));
}

void Registration::ShowModalError(const String& text) {
  const char* event = IsIPhone() ? "error_authorization_on_apple" : "error_authorization_on_google_play";
  Analytics().SendParamEvent(event, "error_message", text);
  // Closing the window goes on with the device id, so a games account that cannot be used does not
  // keep the player out.
  OnFailureRegAuth(text, {this, &Registration::AuthUuid});
  Log::Exception(std::runtime_error(fmt::format("Error authorization - {} - {}", event, text)));
}

void Registration::AuthOnServer(const Method& method, const Ref<CommandApi>& login) {
  // The record of an earlier sign-in must not survive into this one, since the start scene takes a
  // record for a known player.
  userInfo = nullptr;
  // This success is about the identity alone; the server has not been asked yet.
  Analytics().SendStringEvent(fmt::format("success_authorization_on_{}", method.identityEvent));
  // The method is captured by copy, because the callers pass a temporary that is gone when the
  // reply arrives.
  const ReplyCallback<LoginReplyAsSent> onReply(
      this, [this, method](const NetworkReply<LoginReplyAsSent>& reply) { OnLoginReply(method, reply); });
  // The login waits in this callback until there is a connection to send it over.
  authorizationServerReConnector->StartConnectToAuthorizationServer(
      [login, onReply] { Network().SendBackToReply<LoginReplyAsSent>(login, onReply); });
}

void Registration::OnLoginReply(const Method& method, const NetworkReply<LoginReplyAsSent>& reply) {
  if (reply.HasError()) return OnRefused(method, *reply.error);
  // A reply without data becomes an empty sign-in. It passes the next check, as no record is
  // allowed, and is then refused for its missing lobby address.
  const auto signedIn = reply.data ? SignedInAs(reply.data->authInfo, reply.data->userInfo) : AuthLogReply{};
  if (!signedIn) {
    Log::Error("The login reply's player record is not one");
    return OnRefused(method, {.code = ErrorData::kParseError, .message = Localization::Get("Start/bad_reply")});
  }
  // This check also ensures that authInfo is present, which OnSuccessRegAuth relies on.
  if (LobbyAddressOf(MakeRef<AuthLogReply>(*signedIn)).empty()) {
    return OnRefused(method, {.code = ErrorData::kParseError, .message = Localization::Get("Start/no_lobby")});
  }
  OnSuccessRegAuth(*signedIn);
  Analytics().SendStringEvent(fmt::format("success_authorization_on_server_by_{}", method.serverEvent));
}

// Takes the server's own errors as well as those that OnLoginReply makes for a reply it cannot
// use.
void Registration::OnRefused(const Method& method, const ErrorData& error) {
  OnFailureRegAuth(error.message, {this, method.restart});
  const String event = fmt::format("error_authorization_on_server_by_{}", method.serverEvent);
  if (method.reportsErrorText) return Analytics().SendParamEvent(event, "error", error.message);
  Analytics().SendParamEvent(event, "error_code", error.code);
}

void Registration::OnSuccessRegAuth(const AuthLogReply& reply) {
  // Stored before the lobby is dialled, because the start scene reads it as soon as that
  // connection is made.
  userInfo = reply.userInfo;
  AccountController::UpdateAccountList(reply.authInfo->registeredAuthMethods);
  Network().ConnectToServer({reply.authInfo->authURL, ServerType::LobbyServer});
  Log::Info("Success AuthLog on inner server");
}

void Registration::RefuseUnreadableSignIn() {
  // The whole choice of a way starts over here, as this call does not know which one was used.
  OnFailureRegAuth(Localization::Get("Start/bad_reply"), {this, &Registration::StartAuthReg});
}

void Registration::OnFailureRegAuth(const String& text, Callback<> onClose) {
  Log::Exception(std::runtime_error("OnFailureRegAuth " + text.str()));
  // The next attempt hangs on the closing of this window, so a lasting failure does not repeat
  // without the player.
  modalWindow->ShowMessageWindow(text, "", std::move(onClose));
}

}  // namespace tarvil::app
