/*
 * Reflection entries for the group records and the two membership checks of GroupInfoData. That
 * type is spelled out with TARVIL_REFLECT because it exposes methods as well as fields; the other
 * records need only their field lists. Both checks compare uuids through SameValue and allow for
 * references that are null.
 */
#include "network/records/social/groups.h"

#include "network/records/record_comparer.h"

namespace tarvil::inline network {

TARVIL_ENUM(GroupMode, open, invites, closed)
TARVIL_RECORD(GroupMemberData, Record, user, weekScore, totalScore)
TARVIL_REFLECT(GroupInfoData, Record) {
  TARVIL_FIELDS(name, mode, minLevel, description, announcement, leader, participants, totalScore, weekScore, uuid);
  // CountMembers is listed here though its body is inline in the header. A method renamed there
  // has to be renamed in this list too.
  TARVIL_METHODS(IsLeaderGroup, InMemberInGroup, CountMembers);
}
TARVIL_RECORD(GroupInfoReply, Record, minLevel, description, announcement, name, mode, leader, participants,
              totalBattles, winBattles, uuid)
TARVIL_RECORD(GroupInfoDataByPos, Record, info, position)
TARVIL_RECORD(OwnGroupData, Record, group)
TARVIL_RECORD(UserOnlineData, Record, uuid, online)
TARVIL_RECORD(GroupCreateParam, Record, minLevel, description, announcement, name, mode)
TARVIL_RECORD(GroupUpdateParam, Record, minLevel, description, announcement, name, mode)
TARVIL_RECORD(GroupFindParam, Record, minLevel, mode, name)
TARVIL_RECORD(GroupFindReply, Record, list)
TARVIL_ENUM(GroupHistoryRecordType, group_created, leader_changed, player_joined, player_kicked, player_leaved,
            group_closed)
TARVIL_RECORD(GroupHistoryOutput, Record, record, refUser, epochTimeSec)
TARVIL_RECORD(GroupHistoryReply, Record, list)
TARVIL_RECORD(GroupInviteData, Record, group, user, approvedByLeader, approvedByUser)
TARVIL_RECORD(GroupInviteGroupReply, Record, list)
TARVIL_RECORD(GroupInvitesMyData, Record, list)
TARVIL_RECORD(GroupInviteSendParam, Record, userUUID)
TARVIL_RECORD(GroupInvitesGroupAcceptParam, Record, userUUID)
TARVIL_RECORD(GroupInvitesGroupDeclineParam, Record, userUUID)
TARVIL_RECORD(GroupJoinParam, Record, groupUUID)
TARVIL_RECORD(GroupInvitesMyAcceptParam, Record, groupUUID)
TARVIL_RECORD(GroupUuidData, Record, groupUuid)

bool GroupInfoData::IsLeaderGroup(const String& userUuid) const {
  // The leader may be null, so the uuid is read only after that test; without a leader, a default
  // String takes its place in the comparison.
  return SameValue(leader ? leader->uuid : String(), userUuid);
}

bool GroupInfoData::InMemberInGroup(const String& userUuid) const {
  // Stops being a question of position or role: one matching entry anywhere in the list is enough,
  // and an empty list has none. The leader is not looked at separately, so a leader counts as a
  // member only when listed among the participants.
  return participants.Any([&](const Ref<GroupMemberData>& member) {
    // The order matters: the entry and then its user are tested before the uuid is read. An entry
    // without a user is passed over and the search goes on.
    return member && member->user && SameValue(member->user->uuid, userUuid);
  });
}

}  // namespace tarvil::inline network
