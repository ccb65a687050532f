/*
 * Plain data records for groups: the group and its members, requests to create, change, find and
 * join one, invitations and history. GroupInfoData is the central record, held by search replies,
 * invitations and the player's own group, and the only one with methods. Users are named by a full
 * ShortUserInfo in data records and by a bare uuid in request parameters.
 */
#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/player/cards.h"

namespace tarvil::inline network {

enum class GroupMode { open, invites, closed };

struct GroupMemberData : Record {
  Ref<ShortUserInfo> user;
  int64_t weekScore = 0;
  int64_t totalScore = 0;
};

struct GroupInfoData : Record {
  bool IsLeaderGroup(const String& userUuid) const;
  bool InMemberInGroup(const String& userUuid) const;
  // Counts list entries as they stand, including null ones and those without a user, which
  // InMemberInGroup passes over. With three entries of which one is null, this gives 3 though only
  // two can match a uuid.
  int32_t CountMembers() const { return participants.Count(); }

  String name;
  GroupMode mode{};
  int32_t minLevel = 0;
  String description;
  String announcement;
  Ref<ShortUserInfo> leader;
  List<Ref<GroupMemberData>> participants;
  int64_t totalScore = 0;
  int64_t weekScore = 0;
  String uuid;
};

// Close to GroupInfoData but not interchangeable with it: participants are bare users without
// scores, and the totals are battles and wins instead of scores.
struct GroupInfoReply : Record {
  int32_t minLevel = 0;
  String description;
  String announcement;
  String name;
  GroupMode mode{};
  Ref<ShortUserInfo> leader;
  List<Ref<ShortUserInfo>> participants;
  int64_t totalBattles = 0;
  int64_t winBattles = 0;
  String uuid;
};

struct GroupInfoDataByPos : Record {
  Ref<GroupInfoData> info;
  int32_t position = 0;
};

/// `group` is absent when the player is in none.
struct OwnGroupData : Record {
  Ref<GroupInfoData> group;
};

struct UserOnlineData : Record {
  String uuid;
  bool online = false;
};

struct GroupCreateParam : Record {
  // May be left empty on creation, whereas GroupUpdateParam always holds a number, which is 0
  // unless the caller sets it.
  std::optional<int32_t> minLevel;
  String description;
  String announcement;
  String name;
  GroupMode mode{};
};

struct GroupUpdateParam : Record {
  int32_t minLevel = 0;
  String description;
  String announcement;
  String name;
  GroupMode mode{};
};

/// `mode` is the name of a `GroupMode`.
struct GroupFindParam : Record {
  // Empty differs from 0 here: it gives no level at all.
  std::optional<int32_t> minLevel;
  String mode;
  String name;
};

struct GroupFindReply : Record {
  List<Ref<GroupInfoData>> list;
};

// Tells a kicked player from one who left, which ClanHistoryRecordType does not.
enum class GroupHistoryRecordType {
  group_created,
  leader_changed,
  player_joined,
  player_kicked,
  player_leaved,
  group_closed
};

struct GroupHistoryOutput : Record {
  GroupHistoryRecordType record{};
  Ref<ShortUserInfo> refUser;
  int64_t epochTimeSec = 0;
};

struct GroupHistoryReply : Record {
  List<Ref<GroupHistoryOutput>> list;
};

/// An invitation, or a request to join.
struct GroupInviteData : Record {
  Ref<GroupInfoData> group;
  Ref<ShortUserInfo> user;
  // The two approvals are separate flags. True here with approvedByUser false means that only the
  // leader's side has agreed so far; both start as false.
  bool approvedByLeader = false;
  bool approvedByUser = false;
};

struct GroupInviteGroupReply : Record {
  List<Ref<GroupInviteData>> list;
};

struct GroupInvitesMyData : Record {
  List<Ref<GroupInviteData>> list;
};

struct GroupInviteSendParam : Record {
  String userUUID;
};

struct GroupInvitesGroupAcceptParam : Record {
  String userUUID;
};

struct GroupInvitesGroupDeclineParam : Record {
  String userUUID;
};

struct GroupJoinParam : Record {
  String groupUUID;
};

struct GroupInvitesMyAcceptParam : Record {
  String groupUUID;
};

struct GroupUuidData : Record {
  String groupUuid;
};

}  // namespace tarvil::inline network
