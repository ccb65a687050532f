/*
 * Merges updates into the solo tournament tables and answers queries on their rows. Merges write
 * to the stored records in place, so a reference taken earlier shows the new values, and fields
 * that an update leaves out keep theirs. Tours and matches wrap the received record with an index
 * by id, which their merges use to find what a change is meant for.
 */
#include "metagame/tournaments/model/solo_tables.h"

#include "metagame/tournaments/model/merge_utils.h"

namespace tarvil::metagame {

auto CrudTableSoloTournament::MergeRow(const Row& row, const Ref<SoloTournamentUpdateData>& update) -> Row {
  MergeUtils::SetIfNotNullStruct(row->state, update->state);
  MergeUtils::SetIfNotNullStruct(row->tourCount, update->tourCount);
  MergeUtils::SetIfNotNullStruct(row->userCountCurrent, update->userCountCurrent);
  MergeUtils::SetIfNotNullStruct(row->prizePoolCrystals, update->prizePoolCrystals);
  MergeUtils::SetIfNotNullStruct(row->currentTour, update->currentTour);
  return row;
}

// Searches all rows, since they are keyed by the participant's own id and not by the tournament's.
bool CrudTableSoloTournamentParticipant::HasTournamentId(int32_t tournamentId) const {
  return GetAll().Any([&](const Row& row) { return row->tournamentId == tournamentId; });
}

auto CrudTableSoloTournamentParticipant::MergeRow(const Row& row,
                                                  const Ref<SoloTournamentParticipantUpdateData>& update) -> Row {
  MergeUtils::SetIfNotNullStruct(row->score, update->score);
  MergeUtils::SetIfNotNullStruct(row->position, update->position);
  return row;
}

// The loop must read `data`: `match` has been moved from by then. The index shares the player
// records with `data`, which is what lets `Merge` write through it.
SoloTournamentTourMatch::SoloTournamentTourMatch(Ref<SoloTournamentTourMatchData> match) : data(std::move(match)) {
  for (const auto& player : data->participants) participants[player->id] = player;
}

// A player without a user record matches no uuid.
bool SoloTournamentTourMatch::HasPlayer(const String& uuid) const {
  return data->participants.Any([&](const auto& player) { return player->user && player->user->uuid == uuid; });
}

void SoloTournamentTourMatch::Merge(const SoloTournamentTourMatchUpdateData& update) {
  for (const auto& change : update.participants) {
    const auto player = participants.Get(change->id);
    // A change for a player whom the match does not have is dropped.
    if (!player) continue;
    MergeUtils::SetIfNotNullStruct(player->position, change->position);
    player->score = change->score;
    MergeUtils::SetIfNotNullStruct(player->winner, change->winner);
  }
  // A `String` carries its own null, so its presence is tested differently from the optional
  // fields above.
  MergeUtils::SetIfNotNull(data->battleUuid, update.battleUuid);
}

SoloTournamentTour::SoloTournamentTour(Ref<SoloTournamentTourData> tour) : data(std::move(tour)) {
  for (const auto& match : data->matches) matches[match->id] = MakeRef<SoloTournamentTourMatch>(match);
}

Ref<SoloTournamentTourMatch> SoloTournamentTour::MatchOf(const String& playerUuid) const {
  for (const auto& [id, match] : matches) {
    if (match->HasPlayer(playerUuid)) return match;
  }
  return nullptr;
}

auto CrudTableSoloTournamentTour::GetAllToursForTournament(int32_t tournamentId) const -> List<Row> {
  return GetAll().Where([&](const Row& tour) { return tour->data->tournamentId == tournamentId; });
}

// Tour numbers repeat from one tournament to the next, so the tours are narrowed to the tournament
// first. Callers test the result for null.
auto CrudTableSoloTournamentTour::GetTourForTournament(int32_t tournamentId, int32_t tourNumber) const -> Row {
  const List<Row> tours = GetAllToursForTournament(tournamentId);
  return tours.Find([&](const Row& tour) { return tour->data->tourNumber == tourNumber; });
}

// Hands each change to the match with its id and skips ids that the tour lacks. The row stays the
// same object, so comparing tours by reference still works after a merge.
auto CrudTableSoloTournamentTour::MergeRow(const Row& row, const Ref<SoloTournamentTourUpdateData>& update) -> Row {
  for (const auto& change : update->matches) {
    if (const auto match = row->matches.Get(change->id)) match->Merge(*change);
  }
  return row;
}

// The result is stored before the event goes out, so a listener that looks it up by tournament
// finds it. A second result for the same tournament replaces the first.
void SoloTournamentResultTable::Add(const Ref<SoloTournamentResultData>& result) {
  results[result->tournamentId] = result;
  OnCreate.Invoke(result);
}

}  // namespace tarvil::metagame
