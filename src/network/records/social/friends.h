/*
 * Plain data records for the friend list, friendship requests, player search and gifts between
 * friends. Requests carry uuids or search text, and replies carry lists of user records or one
 * result per uuid. Nothing here has behaviour beyond default values.
 */
#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/player/cards.h"

namespace tarvil::inline network {

struct FriendUserInfo : ShortUserInfo {
  bool giftShipped = false;
  bool giftReceived = false;
  bool giftTaken = false;
};

struct FriendListData : Record {
  List<Ref<FriendUserInfo>> list;
};

// The same three flags as in FriendUserInfo, but keyed by uuid alone, so gift state can be given
// without repeating the user's details.
struct FriendGiftStateData : Record {
  String uuid;
  bool giftShipped = false;
  bool giftReceived = false;
  bool giftTaken = false;
};

enum class FriendshipRequestEntityState { created, accepted, declined };

struct FriendshipRequestData : Record {
  int64_t createdAt = 0;
  // Empty as long as there is no answer time, which keeps that case apart from a time of 0.
  std::optional<int64_t> answeredAt;
  Ref<ShortUserInfo> author;
  Ref<ShortUserInfo> target;
  FriendshipRequestEntityState state{};
};

struct FriendshipRequestListData : Record {
  List<Ref<FriendshipRequestData>> list;
};

struct FriendsSearchParam : Record {
  String value;
  std::optional<int32_t> skip;
};

struct FriendsSearchReply : Record {
  std::optional<int32_t> skipped;
  std::optional<int32_t> totalCount;
  List<Ref<ShortUserInfo>> data;
};

// In these four, `value` is the other player's uuid.

struct FriendsKickParams : Record {
  String value;
};

struct FriendsRequestAcceptParams : Record {
  String value;
};

struct FriendsRequestDeclineParams : Record {
  String value;
};

struct FriendsRequestSendParams : Record {
  String value;
};

struct FriendsKickReply : Record {
  List<Ref<ShortUserInfo>> list;
};

// Has the fields of FriendshipRequestData, but with other types: answeredAt is a plain number that
// starts at 0, and state is text instead of FriendshipRequestEntityState. The two records can't be
// assigned to each other field by field.
struct FriendsRequestSendReply : Record {
  int64_t createdAt = 0;
  int64_t answeredAt = 0;
  Ref<ShortUserInfo> author;
  Ref<ShortUserInfo> target;
  String state;
};

struct FriendSendUidsParam : Record {
  List<String> friendsUuids;
};

struct SendGiftResponse : Record {
  String uuid;
  String failCause;
};

struct FriendsSendGiftResponse : Record {
  List<Ref<SendGiftResponse>> list;
};

/// `id` is the name of a `BonusEnum`.
struct BonusData : Record {
  String id;
  int32_t count = 0;
};

struct GiftData : Record {
  int32_t gold = 0;
  int32_t crystals = 0;
  // A reference, so it can be null, while gold and crystals are always there and start at 0.
  Ref<BonusData> bonus;
};

struct TakeGiftResponse : Record {
  String uuid;
  Ref<GiftData> gift;
  String failCause;
};

struct FriendsTakeGiftResponse : Record {
  List<Ref<TakeGiftResponse>> list;
};

}  // namespace tarvil::inline network
