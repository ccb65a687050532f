/*
 * Ties the wire names for sign-in, account binding and user information to their parameter and
 * reply records. The login commands name the Authorization server, while the bind and unbind
 * commands name none. AuthorizationLoginUuid and AuthLoginUUID are two names for one type. A
 * session_disconnect event from a server other than LobbyServer is dropped in InvokeJson, before
 * its callback.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/player/account.h"
#include "network/records/player/sign_in.h"

namespace tarvil::inline network {

namespace ClientEvents::account {
inline constexpr ApiEvent<AccountInfoChanged> account_info_change{"event.account_info.changed"};
// Its listener asks for a Ref to AccountInfo, so MakeEvent throws TypeError if the shared record
// was made as the AccountStatsData of EventAccountInfo.
inline constexpr ApiEvent<AccountInfo> account_info{"event.account_info"};
}  // namespace ClientEvents::account

using AuthorizationLoginUuid =
    NamedCommand<"auth.login.uuid", DeviceLoginParams, AuthLogReply, ServerType::Authorization>;
using AuthLoginUUID = NamedCommand<"auth.login.uuid", DeviceLoginParams, AuthLogReply, ServerType::Authorization>;
using AuthLoginGPG = NamedCommand<"auth.login.gpg", AuthCodeParams, AuthLogReply, ServerType::Authorization>;
using AuthLoginGameCenter =
    NamedCommand<"auth.login.game_center", GameCenterParams, AuthLogReply, ServerType::Authorization>;
using AuthBindGPG = NamedCommand<"auth.bind.gpg", AuthCodeParams, AuthLogReply>;
using AuthBindGameCenter = NamedCommand<"auth.bind.game_center", GameCenterParams, AuthLogReply>;
using AuthUnbindGPG = NamedCommand<"auth.unbind.gpg", NoParams, AuthLogReply>;
using AuthUnbindGameCenter = NamedCommand<"auth.unbind.game_center", NoParams, AuthLogReply>;
using UserCreate = NamedCommand<"user.create", UserCreateParams, UserCreateReply>;
using UserInfoCommand = NamedCommand<"user.info", NoParams, AuthLogReply>;
using InfoApi = NamedCommand<"info.api", NoParams, InfoApiReply>;
using Ping = NamedCommand<"ping", NoParams, NoReply>;

/// Not together with the descriptor of the same event: its record is made once, for one of the two types.
using EventAccountInfo = NamedEvent<"event.account_info", AccountStatsData>;
using EventSessionDisconnect = NamedEvent<"session_disconnect", SessionDisconnectData, ServerType::LobbyServer>;

}  // namespace tarvil::inline network
