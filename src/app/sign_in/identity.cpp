/*
 * Obtains the proof of identity that a sign-in sends to the server, and keeps the way last used in
 * the preferences. The device id is handed over within the call. The games account takes several
 * steps, from the check that it is installed, through its own sign-in, to a code for the server. A
 * failure at one of them ends in the caller's error callback with a localized text.
 */
#include "app/sign_in/identity.h"

#include "core/localization/localization.h"
#include "engine/base/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/outside/games_account.h"
#include "engine/platform/preferences.h"

namespace tarvil::app {

namespace {

// Under another key, the way stored by earlier runs would no longer be found.
constexpr std::string_view kCurrentAuthKey = "currentAuthType";

// What the player is told, in the game's language, when the games account cannot be used.
constexpr const char* kNoDeviceId = "no_device_id";
constexpr const char* kNotInstalled = "no_games_app";
constexpr const char* kNotSignedIn = "games_sign_in_failed";
constexpr const char* kNoAuthCode = "no_games_auth_code";

void Fail(const Callback<String>& onError, const char* term) { onError(Localization::GetCommon(term)); }

}  // namespace

TARVIL_REFLECT(LoginUUID, Component) {}
TARVIL_REFLECT(LoginGPG, Component) {}
TARVIL_REFLECT(LoginGC, Component) {}

String CurrentAuth::LastLogin() { return Preferences::GetString(kCurrentAuthKey, AuthType::none); }

void CurrentAuth::SetValue(const String& authType) { Preferences::SetString(kCurrentAuthKey, authType); }

void LoginUUID::AuthUUID(const Callback<String, String>& onGetUuid, const Callback<String>& onError) {
  Log::Info("AuthUUID");
  const String id = Device::UniqueId();
  // An empty id could not tell one device from another, so it is never handed on.
  if (id.empty()) {
    Log::Error("{}", Localization::GetCommon(kNoDeviceId));
    return Fail(onError, kNoDeviceId);
  }
  // The server knows only these two systems.
  onGetUuid(id, Device::Current().platform == PlatformKind::IPhone ? DeviceOS::ios : DeviceOS::android);
}

void LoginGPG::AuthLogin(Callback<String> onGetAuthCode, Callback<String> onError) {
  Log::Info("Auth over Google Play");
  // Both callbacks are kept for the later answers, so a second login started meanwhile takes over
  // the first one's result.
  OnGetAuthCode = std::move(onGetAuthCode);
  OnError = std::move(onError);
  // This check needs OnError in place already, as it may fail at once.
  if (!GamesAccount::Get().IsInstalled()) return Fail(OnError, kNotInstalled);
  TrySilentSignIn();
}

void LoginGPG::TrySilentSignIn() {
  Log::Info("Try silent signIn");
  // An account that is signed in already goes straight to the code.
  if (GamesAccount::Get().IsAuthenticated()) {
    Log::Info("We're already signed in");
    return RequestAuthCode();
  }
  GamesAccount::Get().Authenticate(Callback<bool, std::string>(this, &LoginGPG::OnAuthenticated));
}

void LoginGPG::OnAuthenticated(bool success, const std::string& reason) {
  if (!success) {
    Log::Info("Oh... we're not signed in. + {}", reason);
    // The platform's reason goes to the log only; the player reads the localized text.
    return Fail(OnError, kNotSignedIn);
  }
  Log::Info("Welcome {}", GamesAccount::Get().UserName());
  RequestAuthCode();
}

void LoginGPG::RequestAuthCode() {
  GamesAccount::Get().RequestServerAuthCode(Callback<std::optional<std::string>>(this, &LoginGPG::OnAuthCode));
}

void LoginGPG::OnAuthCode(const std::optional<std::string>& code) {
  if (code) return OnGetAuthCode(*code);
  Log::Info("Authcode is NULL");
  Fail(OnError, kNoAuthCode);
}

}  // namespace tarvil::app
