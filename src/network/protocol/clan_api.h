/*
 * Binds the clan calls and change events to their records. Only get_info, get_members, history and
 * find have a reply record; the other calls are declared with NoReply. The events name no server,
 * so their listeners launch whichever one sent them.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/social/clans.h"

namespace tarvil::inline network {

namespace ClientApi::clanApi {
inline constexpr ApiMethod<ClanCreateParam, NoReply> create{"clan.create"};
inline constexpr ApiMethod<ClanUuidParam, ClanData> get_info{"clan.get_info"};
inline constexpr ApiMethod<ClanUuidParam, ClanMembersList> get_members{"clan.get_members"};
inline constexpr ApiMethod<ClanHistoryParam, ClanHistoryData> history{"clan.history"};
// The two directions of invitation mirror each other. Here sending and cancelling take
// ClanUserUuidParam and the response ClanClanUUIDAndAcceptParam; for invite_user_to_clan they take
// ClanUuidParam and the response ClanUserUUIDAndAcceptParam.
inline constexpr ApiMethod<ClanUserUuidParam, NoReply> invite_clan_to_user_cancel{"clan.invite_clan_to_user.cancel"};
inline constexpr ApiMethod<ClanClanUUIDAndAcceptParam, NoReply> invite_clan_to_user_response{
    "clan.invite_clan_to_user.response"};
inline constexpr ApiMethod<ClanUserUuidParam, NoReply> invite_clan_to_user_send{"clan.invite_clan_to_user.send"};
inline constexpr ApiMethod<ClanUuidParam, NoReply> invite_user_to_clan_cancel{"clan.invite_user_to_clan.cancel"};
inline constexpr ApiMethod<ClanUserUUIDAndAcceptParam, NoReply> invite_user_to_clan_response{
    "clan.invite_user_to_clan.response"};
inline constexpr ApiMethod<ClanUuidParam, NoReply> invite_user_to_clan_send{"clan.invite_user_to_clan.send"};
inline constexpr ApiMethod<ClanUserUuidParam, NoReply> kick{"clan.kick"};
inline constexpr ApiMethod<NoParams, NoReply> leave{"clan.leave"};
inline constexpr ApiMethod<ClanSetRoleParam, NoReply> set_role{"clan.set_role"};
inline constexpr ApiMethod<ClanUpdateParam, NoReply> update{"clan.update"};
inline constexpr ApiMethod<ClanSearchRequest, ClanSearchResponse> find{"clan.find"};
}  // namespace ClientApi::clanApi

namespace ClientEvents::clan {
// These wire names have underscores and no "event." prefix, unlike the battle events; listeners
// are found by name, so the spelling must stay exact.
inline constexpr ApiEvent<CrudClanData> crud{"clan_crud"};
inline constexpr ApiEvent<CrudClanInviteData> clan_invite_crud{"clan_invite_crud"};
inline constexpr ApiEvent<CrudClanInviteMeCrud> clan_invite_me_crud{"clan_invite_me_crud"};
inline constexpr ApiEvent<CrudClanMemberCrud> clan_member_crud{"clan_member_crud"};
}  // namespace ClientEvents::clan

}  // namespace tarvil::inline network
