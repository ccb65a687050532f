/*
 * Holds the data of solo and group tournaments: the tournament itself, its participants, its tours
 * with their matches, results, costs and registration requests. Most live data comes in pairs, a
 * full record and an update record that repeats the id and carries what may change. The CrudData
 * aliases join each such pair with the type of its key. Tours nest: a tour owns a list of matches
 * and a match a list of participants, and the tour updates mirror that nesting so that a change
 * deep inside can be addressed by the ids on the way.
 */
#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/common.h"
#include "network/records/metagame/rewards.h"
#include "network/records/player/cards.h"
#include "network/tables/crud_data.h"

namespace tarvil::inline network {

// The value none is zero, so a tournament whose state was never filled in reads as none and not as
// open for registration.
enum class TournamentState { none, registration, going, done };

struct SoloTournamentData : Record {
  String ToString() const;

  int32_t id = 0;
  // Both dates are null until filled, which is why ToString tests them first.
  Ref<TimeData> endRegistrationDate;
  Ref<TimeData> startDate;
  TournamentState state{};
  int32_t tourCount = 0;
  int32_t currentTour = 0;
  int32_t minTourCount = 0;
  int32_t userCountCurrent = 0;
  int32_t prizePoolCrystals = 0;
  int32_t minRank = 0;
};

// An empty optional means that the update says nothing about that field, while a held 0 is a real
// new value. Dates, minTourCount and minRank have no place here, so an update cannot change them.
struct SoloTournamentUpdateData : Record {
  int32_t id = 0;
  std::optional<TournamentState> state;
  std::optional<int32_t> tourCount;
  std::optional<int32_t> currentTour;
  std::optional<int32_t> userCountCurrent;
  std::optional<int32_t> prizePoolCrystals;
};

// The id is 64 bits wide while tournamentId matches the 32-bit id of SoloTournamentData.
struct SoloTournamentParticipantData : Record {
  int64_t id = 0;
  int32_t tournamentId = 0;
  int32_t score = 0;
  int32_t position = 0;
};

// The tournament is not repeated, so the row has to be found by id alone.
struct SoloTournamentParticipantUpdateData : Record {
  int64_t id = 0;
  std::optional<int32_t> score;
  std::optional<int32_t> position;
};

struct SoloTournamentTourParticipantData : Record {
  int64_t id = 0;
  Ref<ShortUserInfo> user;
  int64_t score = 0;
  int32_t position = 0;
  // Three states: empty while no outcome is given, then true or false.
  std::optional<bool> winner;
};

struct SoloTournamentTourParticipantUpdateData : Record {
  int64_t id = 0;
  // Unlike position and winner, the score has no empty state: an update that leaves it out cannot
  // be told from a score of 0.
  int64_t score = 0;
  std::optional<int32_t> position;
  std::optional<bool> winner;
};

struct SoloTournamentTourMatchData : Record {
  int64_t id = 0;
  String battleUuid;
  List<Ref<SoloTournamentTourParticipantData>> participants;
};

// Carries the same battleUuid as the full match, but its participants are updates without user
// cards, so a name must come from the full record.
struct SoloTournamentTourMatchUpdateData : Record {
  int64_t id = 0;
  String battleUuid;
  List<Ref<SoloTournamentTourParticipantUpdateData>> participants;
};

struct SoloTournamentTourData : Record {
  int64_t id = 0;
  int32_t tournamentId = 0;
  Ref<TimeData> startDate;
  int32_t tourNumber = 0;
  List<Ref<SoloTournamentTourMatchData>> matches;
};

// Only matches can change; the start date and number of a tour stay as first received.
struct SoloTournamentTourUpdateData : Record {
  int64_t id = 0;
  List<Ref<SoloTournamentTourMatchUpdateData>> matches;
};

struct SoloTournamentResultData : Record {
  int32_t tournamentId = 0;
  int32_t position = 0;
  // An accepted reward is addressed by the id inside this entry, not by the tournament's id.
  Ref<RewardEntryData> reward;
};

// Here winner is the player's card, whereas in the participant records it is a yes or no. An empty
// position differs from a position of 0.
struct SoloTournamentPreviousResultData : Record {
  std::optional<int32_t> position;
  Ref<ShortUserInfo> winner;
};

struct SoloTournamentPersonalInfoData : Record {
  int32_t crystalsCost = 0;
  int32_t freeTicketsCount = 0;
};

struct TournamentSoloRegisterRequest : Record {
  int32_t tournamentId = 0;
};

using CrudDataSoloTournament = CrudData<SoloTournamentData, SoloTournamentUpdateData, int32_t>;
using CrudDataSoloTournamentParticipant =
    CrudData<SoloTournamentParticipantData, SoloTournamentParticipantUpdateData, int64_t>;
using CrudDataSoloTournamentTour = CrudData<SoloTournamentTourData, SoloTournamentTourUpdateData, int64_t>;

// Unlike the solo tournament, it counts groups rather than users and has an upper limit on them,
// but no minimum tour count or rank.
struct GroupTournamentData : Record {
  int64_t id = 0;
  Ref<TimeData> endRegistrationDate;
  Ref<TimeData> startDate;
  TournamentState state{};
  int32_t tourCount = 0;
  int32_t currentTour = 0;
  int32_t prizePoolCrystals = 0;
  int32_t groupCountLimit = 0;
  int32_t groupCountCurrent = 0;
};

// The limit on groups is not part of the update, so groupCountCurrent has to be compared with the
// limit in the full record.
struct GroupTournamentUpdateData : Record {
  int64_t id = 0;
  std::optional<TournamentState> state;
  std::optional<int32_t> tourCount;
  std::optional<int32_t> currentTour;
  std::optional<int32_t> prizePoolCrystals;
  std::optional<int32_t> groupCountCurrent;
};

struct GroupTournamentParticipantData : Record {
  int64_t id = 0;
  int32_t tournamentId = 0;
  // The participant record holds a user's card and no group card; the group's card appears in the
  // match participants.
  Ref<ShortUserInfo> registerUser;
  int32_t score = 0;
  int32_t position = 0;
};

struct GroupTournamentParticipantUpdateData : Record {
  int64_t id = 0;
  std::optional<int32_t> score;
  std::optional<int32_t> position;
};

struct GroupTournamentTourMatchParticipantData : Record {
  int64_t id = 0;
  Ref<ShortGroupInfo> group;
  int64_t battleScore = 0;
  std::optional<bool> winner;
};

// As with the solo tour update, the score is always a value while winner can be empty. The group
// is left out and is known from the full record with the same id.
struct GroupTournamentTourMatchParticipantUpdateData : Record {
  int64_t id = 0;
  int64_t battleScore = 0;
  std::optional<bool> winner;
};

struct GroupTournamentTourMatchData : Record {
  int64_t id = 0;
  List<Ref<GroupTournamentTourMatchParticipantData>> participants;
};

struct GroupTournamentTourMatchUpdateData : Record {
  int64_t id = 0;
  List<Ref<GroupTournamentTourMatchParticipantUpdateData>> participants;
};

struct GroupTournamentTourData : Record {
  int64_t id = 0;
  int32_t tournamentId = 0;
  Ref<TimeData> startDate;
  Ref<TimeData> finishDate;
  int32_t tour = 0;
  List<Ref<GroupTournamentTourMatchData>> matches;
};

struct GroupTournamentTourUpdateData : Record {
  int64_t id = 0;
  List<Ref<GroupTournamentTourMatchUpdateData>> matches;
  // Null when the update gives no finish date, so it must be tested before it replaces a known
  // one.
  Ref<TimeData> finishDate;
};

struct GroupTournamentResultData : Record {
  int32_t position = 0;
  Ref<RewardEntryData> reward;
};

// The winner is a group's card here, in contrast to the user's card of the solo counterpart.
struct GroupTournamentPreviousResultData : Record {
  std::optional<int32_t> position;
  Ref<ShortGroupInfo> winner;
};

struct GroupTournamentInfoData : Record {
  int32_t crystalsCost = 0;
};

struct TournamentGroupRegisterRequest : Record {
  // Group tournaments have 64-bit ids, so this is wider than the field of the solo request and
  // must not be narrowed.
  int64_t tournamentId = 0;
};

using CrudGroupTournamentData = CrudData<GroupTournamentData, GroupTournamentUpdateData, int32_t>;
using CrudGroupTournamentParticipant =
    CrudData<GroupTournamentParticipantData, GroupTournamentParticipantUpdateData, int64_t>;
using CrudGroupTournamentTour = CrudData<GroupTournamentTourData, GroupTournamentTourUpdateData, int64_t>;

}  // namespace tarvil::inline network
