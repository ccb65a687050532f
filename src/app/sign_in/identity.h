#pragma once

#include "engine/base/core/callback.h"
#include "engine/scene/component.h"
#include "network/records/player/sign_in.h"

namespace tarvil::app {

/// The ways to sign in, as the server names them.
struct AuthType {
  static constexpr const char* none = "";
  static constexpr const char* uuid = "byUUID";
  static constexpr const char* gpg = "byGoogleGS";
  static constexpr const char* gc = "byAppleGC";
  static constexpr const char* token = "byToken";
};

/// The way last used, kept between runs.
struct CurrentAuth {
  static String LastLogin();
  static void SetValue(const String& authType);
};

struct DeviceOS {
  static constexpr const char* android = "Android";
  static constexpr const char* ios = "iOS";
};

/// Proves who the player is by the device's id.
class LoginUUID : public Component {
 public:
  /// `onGetUuid` takes the id and the system's name.
  void AuthUUID(const Callback<String, String>& onGetUuid, const Callback<String>& onError);
};

/// Proves who the player is by the games account on Android.
class LoginGPG : public Component {
 public:
  void AuthLogin(Callback<String> onGetAuthCode, Callback<String> onError);

 private:
  void TrySilentSignIn();
  void OnAuthenticated(bool success, const std::string& reason);
  void RequestAuthCode();
  void OnAuthCode(const std::optional<std::string>& code);

  Callback<String> OnGetAuthCode;
  Callback<String> OnError;
};

/// Where the games account of an iPhone reports. Nothing provides one, so that sign-in waits for ever.
class LoginGC : public Component {
 public:
  Callback<GameCenterParams> OnGetAGC;
  Callback<String> OnError;
};

}  // namespace tarvil::app
