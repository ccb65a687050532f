/*
 * Reflection entries for the friend, friendship request and gift records; there is no other logic
 * here. Each entry names a type from the header, its base and its fields, so a field added to a
 * struct has to be added to its entry too.
 */
#include "network/records/social/friends.h"

namespace tarvil::inline network {

// The base is ShortUserInfo instead of Record, and only the three gift flags are listed, since
// they are the fields that this struct declares itself.
TARVIL_RECORD(FriendUserInfo, ShortUserInfo, giftShipped, giftReceived, giftTaken)
TARVIL_RECORD(FriendListData, Record, list)
TARVIL_RECORD(FriendGiftStateData, Record, uuid, giftShipped, giftReceived, giftTaken)
TARVIL_ENUM(FriendshipRequestEntityState, created, accepted, declined)
TARVIL_RECORD(FriendshipRequestData, Record, createdAt, answeredAt, author, target, state)
TARVIL_RECORD(FriendshipRequestListData, Record, list)
TARVIL_RECORD(FriendsSearchParam, Record, value, skip)
TARVIL_RECORD(FriendsSearchReply, Record, skipped, totalCount, data)
TARVIL_RECORD(FriendsKickParams, Record, value)
TARVIL_RECORD(FriendsRequestAcceptParams, Record, value)
TARVIL_RECORD(FriendsRequestDeclineParams, Record, value)
TARVIL_RECORD(FriendsRequestSendParams, Record, value)
TARVIL_RECORD(FriendsKickReply, Record, list)
TARVIL_RECORD(FriendsRequestSendReply, Record, createdAt, answeredAt, author, target, state)
TARVIL_RECORD(FriendSendUidsParam, Record, friendsUuids)
TARVIL_RECORD(SendGiftResponse, Record, uuid, failCause)
TARVIL_RECORD(FriendsSendGiftResponse, Record, list)
TARVIL_RECORD(BonusData, Record, id, count)
TARVIL_RECORD(GiftData, Record, gold, crystals, bonus)
TARVIL_RECORD(TakeGiftResponse, Record, uuid, gift, failCause)
TARVIL_RECORD(FriendsTakeGiftResponse, Record, list)

}  // namespace tarvil::inline network
