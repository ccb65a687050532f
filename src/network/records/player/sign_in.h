#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/player/account.h"

namespace tarvil::inline network {

/// `authURL` is the lobby's whole address. It holds the token, so it stays out of the log.
struct AuthInfo : Record {
  String authToken;
  String authURL;
  List<String> registeredAuthMethods;
};

struct AuthLogReply : Record {
  Ref<AuthInfo> authInfo;
  Ref<UserInfo> userInfo;
};

struct UserCreateReply : Record {
  Ref<AuthInfo> authInfo;
  Ref<UserInfo> userInfo;
};

struct DeviceLoginParams : Record {
  String device_os;
  String device_uuid;
};

struct AuthCodeParams : Record {
  String authCode;
};

struct GameCenterParams : Record {
  String publicKeyUrl;
  int64_t timestamp = 0;
  String signature;
  String salt;
  String playerId;
  String bundleId;
};

struct UserCreateParams : Record {
  String avatar;
  String gender;
  String nickname;
  String flag;
  String lang;
};

struct InfoApiReply : Record {
  String api;
};

}  // namespace tarvil::inline network
