/*
 * Reflection entries for the clan records, plus the one method that has a body here. The macro
 * lines list the enumerators and fields of the types declared in the header, each record together
 * with its base. ClanData::Update hands itself and a ClanUpdateData to
 * ClassUtils::UpdateFieldsIfNotNull, so a full clan record can be brought up to date from a
 * partial one. maxMemberCount, displayInsigniaName and insigniaList have no counterpart in
 * ClanUpdateData, so an update carries no value for them.
 */
#include "network/records/social/clans.h"

#include "network/records/class_utils.h"

namespace tarvil::inline network {

// Each list repeats the enumerators of its header declaration, in the same order, and a change to
// one must be made in the other as well. For records the order may differ from other lists:
// ClanUpdateData is listed alphabetically, while ClanData starts with uuid, so the two can't be
// paired by position.
TARVIL_ENUM(ClanEntryType, open, invites, closed)
TARVIL_ENUM(ClanRoleType, private_, commander, deputy)
TARVIL_ENUM(ClanHistoryRecordType, created, set_role, rename, player_joined, player_leaved, closed)
TARVIL_ENUM(ClanInviteType, clan_to_user, user_to_clan)
TARVIL_ENUM(InviteDeleteCauseType, accept, decline, cancel)
TARVIL_ENUM(ClanMemberDeleteCauseType, self, kick)
TARVIL_RECORD(ClanUpdateData, Record, announcement, currentMemberCount, description, emblem, entryType, minRank, name,
              totalScore, uuid, weekScore)
TARVIL_RECORD(ClanData, Record, uuid, name, emblem, description, announcement, entryType, minRank, currentMemberCount,
              maxMemberCount, totalScore, weekScore, displayInsigniaName, insigniaList)
TARVIL_RECORD(ClanUuidData, Record, clanUuid)
TARVIL_RECORD(ClanMemberData, Record, user, role, totalScore, weekScore)
TARVIL_RECORD(ClanMemberUpdateData, Record, userUuid, role, totalScore, weekScore, deleteCause)
TARVIL_RECORD(ClanMembersList, Record, list)
TARVIL_RECORD(ClanInviteData, Record, type, user)
TARVIL_RECORD(ClanInviteUpdateData, Record, deleteCause, userUuid)
TARVIL_RECORD(ClanInviteMeData, Record, clan, type)
TARVIL_RECORD(ClanInviteMeUpdateData, Record, clanUuid, deleteCause)
TARVIL_RECORD(ClanHistoryParam, Record, page)
TARVIL_RECORD(ClanHistoryRecordData, Record, time, type, params)
TARVIL_RECORD(ClanHistoryData, Record, list)
TARVIL_RECORD(ClanCreateParam, Record, name, emblem, entryType, minRank, description, announcement)
TARVIL_RECORD(ClanUpdateParam, Record, name, emblem, entryType, minRank, description, announcement, displayInsigniaName)
TARVIL_RECORD(ClanUuidParam, Record, clanUuid)
TARVIL_RECORD(ClanUserUuidParam, Record, userUuid)
TARVIL_RECORD(ClanClanUUIDAndAcceptParam, Record, clanUuid, accept)
TARVIL_RECORD(ClanUserUUIDAndAcceptParam, Record, userUuid, accept)
TARVIL_RECORD(ClanSetRoleParam, Record, userUuid, role)
TARVIL_RECORD(ClanSearchRequest, Record, name, page)
TARVIL_RECORD(ClanRatingData, Record, position, score, clan)
TARVIL_RECORD(ClanSearchResponse, Record, list)

void ClanData::Update(const ClanUpdateData& update) { ClassUtils::UpdateFieldsIfNotNull(*this, update); }

}  // namespace tarvil::inline network
