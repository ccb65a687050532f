/*
 * Describes the solo and group tournament records to reflection and renders a solo tournament as
 * one line of text. A complete record and its update record have separate entries, and the update
 * lists only the fields that may change after the row was first received. A field added to both
 * structs therefore needs adding to both lists. The text form is written by hand and does not
 * follow the lists, so it has to be extended separately.
 */
#include "network/records/metagame/tournaments.h"

#include "engine/base/text/format.h"
#include "engine/reflect/enums.h"

namespace tarvil::inline network {
namespace {

// Dates are references and may be null, so a null one yields a default String here instead of
// being dereferenced.
String TextOf(const Ref<TimeData>& time) { return time ? time->ToString() : String(); }

}  // namespace

// The state's names are what EnumName has to work with when ToString prints a tournament.
TARVIL_ENUM(TournamentState, none, registration, going, done)
TARVIL_RECORD(SoloTournamentData, Record, id, endRegistrationDate, startDate, state, tourCount, currentTour,
              minTourCount, userCountCurrent, prizePoolCrystals, minRank)
TARVIL_RECORD(SoloTournamentUpdateData, Record, id, state, tourCount, currentTour, userCountCurrent, prizePoolCrystals)
TARVIL_RECORD(SoloTournamentParticipantData, Record, id, tournamentId, score, position)
TARVIL_RECORD(SoloTournamentParticipantUpdateData, Record, id, score, position)
TARVIL_RECORD(SoloTournamentTourParticipantData, Record, id, user, score, position, winner)
TARVIL_RECORD(SoloTournamentTourParticipantUpdateData, Record, id, score, position, winner)
TARVIL_RECORD(SoloTournamentTourMatchData, Record, id, battleUuid, participants)
TARVIL_RECORD(SoloTournamentTourMatchUpdateData, Record, id, battleUuid, participants)
TARVIL_RECORD(SoloTournamentTourData, Record, id, tournamentId, startDate, tourNumber, matches)
TARVIL_RECORD(SoloTournamentTourUpdateData, Record, id, matches)
TARVIL_RECORD(SoloTournamentResultData, Record, tournamentId, position, reward)
TARVIL_RECORD(SoloTournamentPreviousResultData, Record, position, winner)
TARVIL_RECORD(SoloTournamentPersonalInfoData, Record, crystalsCost, freeTicketsCount)
TARVIL_RECORD(TournamentSoloRegisterRequest, Record, tournamentId)
TARVIL_RECORD(GroupTournamentData, Record, id, endRegistrationDate, startDate, state, tourCount, currentTour,
              prizePoolCrystals, groupCountLimit, groupCountCurrent)
TARVIL_RECORD(GroupTournamentUpdateData, Record, id, state, tourCount, currentTour, prizePoolCrystals,
              groupCountCurrent)
TARVIL_RECORD(GroupTournamentParticipantData, Record, id, tournamentId, registerUser, score, position)
TARVIL_RECORD(GroupTournamentParticipantUpdateData, Record, id, score, position)
TARVIL_RECORD(GroupTournamentTourMatchParticipantData, Record, id, group, battleScore, winner)
TARVIL_RECORD(GroupTournamentTourMatchParticipantUpdateData, Record, id, battleScore, winner)
TARVIL_RECORD(GroupTournamentTourMatchData, Record, id, participants)
TARVIL_RECORD(GroupTournamentTourMatchUpdateData, Record, id, participants)
TARVIL_RECORD(GroupTournamentTourData, Record, id, tournamentId, startDate, finishDate, tour, matches)
TARVIL_RECORD(GroupTournamentTourUpdateData, Record, id, matches, finishDate)
TARVIL_RECORD(GroupTournamentResultData, Record, position, reward)
TARVIL_RECORD(GroupTournamentPreviousResultData, Record, position, winner)
TARVIL_RECORD(GroupTournamentInfoData, Record, crystalsCost)
TARVIL_RECORD(TournamentGroupRegisterRequest, Record, tournamentId)

String SoloTournamentData::ToString() const {
  // The two literals join into one format string with ten placeholders, filled by position: {0}
  // takes id, {2} takes the start date and {9} takes minRank. A field inserted in the middle
  // shifts every later number, so the text and the argument list must change together. Both dates
  // go through TextOf because either may be null.
  return Format(
      "id: {0}, endRegistrationDate: {1}, startDate: {2}, state: {3}, tourCount: {4}, currentTour: {5}, minTourCount: "
      "{6}, userCountCurrent: {7}, prizePoolCrystals: {8}, minRank: {9}",
      id, TextOf(endRegistrationDate), TextOf(startDate), EnumName(state), tourCount, currentTour, minTourCount,
      userCountCurrent, prizePoolCrystals, minRank);
}

}  // namespace tarvil::inline network
