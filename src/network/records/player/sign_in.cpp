/*
 * Describes to reflection the sign-in parameters and replies. AuthLogReply and UserCreateReply
 * have the same fields, so both ways of entering the game yield an AuthInfo and a UserInfo.
 */
#include "network/records/player/sign_in.h"

namespace tarvil::inline network {

TARVIL_RECORD(AuthInfo, Record, authToken, authURL, registeredAuthMethods)
TARVIL_RECORD(AuthLogReply, Record, authInfo, userInfo)
TARVIL_RECORD(UserCreateReply, Record, authInfo, userInfo)
TARVIL_RECORD(DeviceLoginParams, Record, device_os, device_uuid)
TARVIL_RECORD(AuthCodeParams, Record, authCode)
TARVIL_RECORD(GameCenterParams, Record, publicKeyUrl, timestamp, signature, salt, playerId, bundleId)
TARVIL_RECORD(UserCreateParams, Record, avatar, gender, nickname, flag, lang)
TARVIL_RECORD(InfoApiReply, Record, api)

}  // namespace tarvil::inline network
