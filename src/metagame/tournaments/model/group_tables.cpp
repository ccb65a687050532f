/*
 * Finds rows in the group tournament tables and lays a tour's update over the stored tour. The
 * lookups scan a table and give the first row that fits, or null when none does. The tour merge
 * goes down through matches to their sides, pairing records by id at both levels.
 */
#include "metagame/tournaments/model/group_tables.h"

namespace tarvil::metagame {
namespace {

// Compares each row with each update, so the two lists may come in different orders. Null entries
// on either side are skipped, and an update whose id matches no row has no effect.
template <class Row, class Update>
void ForEachWithSameId(const List<Ref<Row>>& rows, const List<Ref<Update>>& updates, auto visit) {
  for (const Ref<Row>& row : rows) {
    for (const Ref<Update>& update : updates) {
      if (row && update && row->id == update->id) visit(row, update);
    }
  }
}

}  // namespace

Ref<GroupTournamentData> GroupTournamentCrud::GetTournamentByType(TournamentState state) const {
  return First([&](const GroupTournamentData& row) { return row.state == state; });
}

// `participant` must not be null. The result is null while its tournament is not in the table.
Ref<GroupTournamentData> GroupTournamentCrud::GetTournamentByParticipant(
    const Ref<GroupTournamentParticipantData>& participant) const {
  return Dict.Get(participant->tournamentId);
}

Ref<GroupTournamentParticipantData> GroupTournamentParticipantCrud::GetByTournamentId(int64_t tournamentId) const {
  return First([&](const GroupTournamentParticipantData& row) { return row.tournamentId == tournamentId; });
}

Ref<GroupTournamentTourData> GroupTournamentTourCrud::GetTour(int64_t tournamentId, int32_t tourNumber) const {
  return First(
      [&](const GroupTournamentTourData& row) { return row.tournamentId == tournamentId && row.tour == tourNumber; });
}

Ref<GroupTournamentTourData> GroupTournamentTourCrud::GetTour(const Ref<GroupTournamentData>& tournament) const {
  return tournament ? GetTour(tournament->id, tournament->currentTour) : nullptr;
}

// Works in place, so whoever holds the tour sees the change. An update that names match 7 and one
// of its sides changes the given fields of that side and leaves the other side and the other
// matches as they were.
void GroupTournamentTourCrud::Merge(const Ref<GroupTournamentTourData>& tour,
                                    const Ref<GroupTournamentTourUpdateData>& update) {
  if (update->finishDate) tour->finishDate = update->finishDate;
  ForEachWithSameId(tour->matches, update->matches, [](const auto& match, const auto& matchUpdate) {
    ForEachWithSameId(match->participants, matchUpdate->participants,
                      [](const auto& side, const auto& change) { ClassUtils::UpdateFieldsIfNotNull(side, change); });
  });
}

}  // namespace tarvil::metagame
