/*
 * Declares the group commands as constexpr descriptors, listed by EachCommand under "groupApi",
 * and three event classes that EachEvent lists under "named". Most of the commands that change
 * something are typed NoReply, so their descriptors give no result record to read.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/common.h"
#include "network/records/social/groups.h"

namespace tarvil::inline network {

namespace ClientApi::groupApi {
inline constexpr ApiMethod<StringValueParam, NoReply> change_leader{"group.change_leader"};
inline constexpr ApiMethod<GroupCreateParam, NoReply> create{"group.create"};
inline constexpr ApiMethod<GroupFindParam, GroupFindReply> find{"group.find"};
inline constexpr ApiMethod<NoParams, GroupHistoryReply> history{"group.history"};
// Takes no parameters, unlike get_info, which is sent a GroupUuidData; the two also differ in
// reply type, GroupInfoReply here and GroupInfoData there.
inline constexpr ApiMethod<NoParams, GroupInfoReply> info{"group.info"};
inline constexpr ApiMethod<GroupUpdateParam, NoReply> group_update{"group.update"};
inline constexpr ApiMethod<NoParams, NoReply> group_leave{"group.leave"};
inline constexpr ApiMethod<StringValueParam, NoReply> kick{"group.kick"};
inline constexpr ApiMethod<GroupUuidData, GroupInfoData> get_info{"group.get_info"};
inline constexpr ApiMethod<GroupInviteSendParam, NoReply> invites_group_send{"group.invites.group.send"};
inline constexpr ApiMethod<GroupJoinParam, NoReply> join{"group.join"};
inline constexpr ApiMethod<NoParams, GroupInviteGroupReply> invites_group{"group.invites.group"};
// Accept and decline for the group's invites have separate parameter types, so mixing up their
// parameters does not go unnoticed by type.
inline constexpr ApiMethod<GroupInvitesGroupAcceptParam, NoReply> invites_group_accept{"group.invites.group.accept"};
inline constexpr ApiMethod<GroupInvitesGroupDeclineParam, NoReply> invites_group_decline{"group.invites.group.decline"};
inline constexpr ApiMethod<GroupInvitesMyAcceptParam, NoReply> invites_group_my_accept{"group.invites.my.accept"};
// Has the same parameter and reply types as invites_group_my_accept. The name string is the only
// difference, so the compiler cannot catch a mix-up of the two.
inline constexpr ApiMethod<GroupInvitesMyAcceptParam, NoReply> invites_group_my_decline{"group.invites.my.decline"};
inline constexpr ApiMethod<NoParams, GroupInvitesMyData> group_invites_my{"group.invites.my"};
}  // namespace ClientApi::groupApi

using EventGroupInfo = NamedEvent<"event.group.info", OwnGroupData>;
using EventGroupInvitationPersonal = NamedEvent<"event.group.invitation.personal", GroupInviteData>;
using EventOnline = NamedEvent<"event.online", UserOnlineData>;

}  // namespace tarvil::inline network
