/*
 * Plain data records for clans: the clan itself, its members, invitations, history, search and
 * rating, and the parameters of requests about them. Full records hold plain values with defaults,
 * while the update records for clans and members wrap numbers and enums in std::optional, so that
 * a missing field differs from a zero. The CrudData aliases at the end tie each full record to its
 * update record and to a record that holds a uuid. Clans and the player's own invitations use the
 * clan's uuid there, members and the clan's invitations the user's.
 */
#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/common.h"
#include "network/records/player/cards.h"
#include "network/tables/crud_data.h"

namespace tarvil::inline network {

enum class ClanEntryType { open, invites, closed };

enum class ClanRoleType { private_, commander, deputy };

enum class ClanHistoryRecordType { created, set_role, rename, player_joined, player_leaved, closed };

enum class ClanInviteType { clan_to_user, user_to_clan };

enum class InviteDeleteCauseType { accept, decline, cancel };

enum class ClanMemberDeleteCauseType { self, kick };

// A partial ClanData. An engaged weekScore of 0 is a real score of zero, while an empty optional
// says nothing about the score. Strings need no optional, because a String can itself be null. A
// new updatable field has to exist in ClanData too.
struct ClanUpdateData : Record {
  String announcement;
  std::optional<int32_t> currentMemberCount;
  String description;
  String emblem;
  std::optional<ClanEntryType> entryType;
  std::optional<int32_t> minRank;
  String name;
  std::optional<int64_t> totalScore;
  String uuid;
  std::optional<int64_t> weekScore;
};

struct ClanData : Record {
  /// Takes over the fields that are present in `update`.
  void Update(const ClanUpdateData& update);

  String uuid;
  String name;
  String emblem;
  String description;
  String announcement;
  // Value initialisation picks the first enumerator, so a record whose entry type was never set
  // reads as open, not as unknown.
  ClanEntryType entryType{};
  int32_t minRank = 0;
  int32_t currentMemberCount = 0;
  int32_t maxMemberCount = 0;
  int64_t totalScore = 0;
  int64_t weekScore = 0;
  String displayInsigniaName;
  List<Ref<InsigniaCountData>> insigniaList;
};

struct ClanUuidData : Record {
  String clanUuid;
};

struct ClanMemberData : Record {
  Ref<ShortUserInfo> user;
  // Starts as private_, the lowest enumerator, until a role is set.
  ClanRoleType role{};
  int64_t totalScore = 0;
  int64_t weekScore = 0;
};

// Changes one member, named by userUuid because there is no user record here. An empty role or
// score means no news about it.
struct ClanMemberUpdateData : Record {
  String userUuid;
  std::optional<ClanRoleType> role;
  std::optional<int64_t> totalScore;
  std::optional<int64_t> weekScore;
  // Empty for an ordinary change; a value tells why the member is gone.
  std::optional<ClanMemberDeleteCauseType> deleteCause;
};

struct ClanMembersList : Record {
  List<Ref<ClanMemberData>> list;
};

/// An invitation or request of the player's clan.
struct ClanInviteData : Record {
  ClanInviteType type{};
  Ref<ShortUserInfo> user;
};

struct ClanInviteUpdateData : Record {
  // Not optional, unlike the cause in ClanMemberUpdateData: an unset cause can't be told from
  // accept, the first enumerator.
  InviteDeleteCauseType deleteCause{};
  String userUuid;
};

/// An invitation or request of the player's own.
struct ClanInviteMeData : Record {
  Ref<ShortClanData> clan;
  ClanInviteType type{};
};

struct ClanInviteMeUpdateData : Record {
  String clanUuid;
  InviteDeleteCauseType deleteCause{};
};

struct ClanHistoryParam : Record {
  Ref<PageRequest> page;
};

struct ClanHistoryRecordData : Record {
  int64_t time = 0;
  ClanHistoryRecordType type{};
  String params;
};

struct ClanHistoryData : Record {
  List<Ref<ClanHistoryRecordData>> list;
};

struct ClanCreateParam : Record {
  String name;
  String emblem;
  ClanEntryType entryType{};
  int32_t minRank = 0;
  String description;
  String announcement;
};

// Unlike ClanUpdateData, this has no optionals: entryType and minRank always hold a value, so a
// caller that changes only the name must still fill them in, or they stand at open and 0.
struct ClanUpdateParam : Record {
  String name;
  String emblem;
  ClanEntryType entryType{};
  int32_t minRank = 0;
  String description;
  String announcement;
  String displayInsigniaName;
};

struct ClanUuidParam : Record {
  String clanUuid;
};

struct ClanUserUuidParam : Record {
  String userUuid;
};

struct ClanClanUUIDAndAcceptParam : Record {
  String clanUuid;
  bool accept = false;
};

struct ClanUserUUIDAndAcceptParam : Record {
  String userUuid;
  bool accept = false;
};

struct ClanSetRoleParam : Record {
  String userUuid;
  ClanRoleType role{};
};

struct ClanSearchRequest : Record {
  String name;
  Ref<PageRequest> page;
};

struct ClanRatingData : Record {
  int32_t position = 0;
  int64_t score = 0;
  // A full ClanData, so each row of a search result carries the clan's details along with its
  // place and score.
  Ref<ClanData> clan;
};

struct ClanSearchResponse : Record {
  List<Ref<ClanRatingData>> list;
};

using CrudClanData = CrudData<ClanData, ClanUpdateData, ClanUuidData>;
using CrudClanMemberCrud = CrudData<ClanMemberData, ClanMemberUpdateData, UserUuidData>;
using CrudClanInviteData = CrudData<ClanInviteData, ClanInviteUpdateData, UserUuidData>;
using CrudClanInviteMeCrud = CrudData<ClanInviteMeData, ClanInviteMeUpdateData, ClanUuidData>;

}  // namespace tarvil::inline network
