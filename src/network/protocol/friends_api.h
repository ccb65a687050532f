/*
 * Declares the friends commands as constexpr descriptors that tie a command name to its parameter
 * and reply records, and the friends events as classes whose name is part of the type. EachCommand
 * and EachEvent pick both up by identifier. The declined, incoming and outgoing request events
 * share one record type, so only the event name tells them apart.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/common.h"
#include "network/records/social/friends.h"

namespace tarvil::inline network {

namespace ClientApi::friendsApi {
inline constexpr ApiMethod<FriendsSearchParam, FriendsSearchReply> search{"friends.search"};
inline constexpr ApiMethod<FriendsKickParams, FriendsKickReply> kick{"friends.kick"};
inline constexpr ApiMethod<FriendsRequestAcceptParams, NoReply> request_accept{"friends.request.accept"};
inline constexpr ApiMethod<FriendsRequestDeclineParams, NoReply> request_decline{"friends.request.decline"};
// Takes the general StringValueParam, while accept and decline each have a parameter record of
// their own.
inline constexpr ApiMethod<StringValueParam, NoReply> request_cancel{"friends.request.cancel"};
inline constexpr ApiMethod<FriendsRequestSendParams, FriendsRequestSendReply> request_send{"friends.request.send"};
// Sending and taking gifts use the same parameter type but different reply types.
inline constexpr ApiMethod<FriendSendUidsParam, FriendsSendGiftResponse> friends_send_gift{"friends.send_gift"};
inline constexpr ApiMethod<FriendSendUidsParam, FriendsTakeGiftResponse> friends_take_gift{"friends.take_gift"};
}  // namespace ClientApi::friendsApi

using EventFriendsList = NamedEvent<"event.friends.list", FriendListData>;
using EventFriendsRequestsDeclined = NamedEvent<"event.friends.requests.declined", FriendshipRequestListData>;
using EventFriendsRequestsIncoming = NamedEvent<"event.friends.requests.incoming", FriendshipRequestListData>;
using EventFriendsRequestsOutgoing = NamedEvent<"event.friends.requests.outgoing", FriendshipRequestListData>;
using EventUserInfoChanged = NamedEvent<"user.info_changed", FriendGiftStateData>;

}  // namespace tarvil::inline network
