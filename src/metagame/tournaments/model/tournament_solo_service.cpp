/*
 * Feeds the lobby's solo tournament events into tables and properties, and picks from them the id
 * of the actual tournament. The choice draws on both the tournaments and the player's participant
 * rows, so a change in either table leads to a new check. A choice that still holds is kept, and
 * only one that has lapsed is replaced. Registration starts from the same choice.
 */
#include "metagame/tournaments/model/tournament_solo_service.h"

#include <limits>

#include "core/services/services.h"
#include "network/protocol/tournament_api.h"

namespace tarvil::metagame {
namespace {

using Tournament = Ref<SoloTournamentData>;

// Without a start date a tournament sorts after all those that have one.
int64_t StartOrNever(const Tournament& tournament) {
  return tournament->startDate ? tournament->startDate->epochSeconds : std::numeric_limits<int64_t>::max();
}

}  // namespace

Handle<TournamentSoloService> TournamentSoloService::Create() { return Services::Create<TournamentSoloService>(); }

// Tournament and participant rows come in separate events, so the check runs after each and does
// not depend on which arrives first.
TournamentSoloService::TournamentSoloService() {
  ListenToLobby();
  soloTournamentTable.OnCreate().Subscribe(this, &TournamentSoloService::CheckActualTournament);
  soloTournamentTable.OnMerge().Subscribe(this, &TournamentSoloService::OnTournamentMerged);
  soloTournamentParticipantTable.OnCreate().Subscribe(this, &TournamentSoloService::CheckActualTournament);
  soloTournamentParticipantTable.OnMerge().Subscribe(this, &TournamentSoloService::CheckActualTournament);
}

void TournamentSoloService::ListenToLobby() {
  namespace events = ClientEvents::soloTournament;
  // `table` is a reference, and its type cannot name a member until the reference is removed.
  const auto feed = [](const auto& event, auto& table) {
    Network().AddEventListener(event, {&table, &std::remove_reference_t<decltype(table)>::ProcessCrudData});
  };
  // `property` refers to a member of this service, so the handler may hold it after
  // `ListenToLobby` has returned.
  const auto keep = [this]<class T>(const auto& event, Observable<T>& property) {
    Network().AddEventListener(event, {this, [&property](const T& value) { property.Set(value); }});
  };
  feed(events::crud_solo_tournament, soloTournamentTable);
  feed(events::crud_solo_tournament_tour, soloTournamentTourTable);
  feed(events::crud_solo_tournament_participant, soloTournamentParticipantTable);
  keep(events::solo_tournament_info, soloTournamentInfo);
  keep(events::solo_tournament_previous_result, soloTournamentPreviousResult);
  Network().AddEventListener(events::solo_tournament_result,
                             Handler<&SoloTournamentResultTable::Add>(&soloTournamentResult));
}

Tournament TournamentSoloService::GetTournamentById(std::optional<int32_t> id) const {
  return id ? soloTournamentTable.GetById(*id) : nullptr;
}

void TournamentSoloService::Register() {
  const auto isOpenToPlayer = [this](const Tournament& tournament) {
    return tournament->state == TournamentState::registration && !HasJoined(*tournament);
  };
  // The frame shows the actual tournament, so that is the one the player asks to enter.
  if (const Tournament actual = GetActualTournament(); actual && isOpenToPlayer(actual)) {
    return Network().Send(ClientApi::soloTournament::tournament_solo_register, {.tournamentId = actual->id});
  }
  // Reached when the actual tournament is absent, closed to registration or already joined. With
  // open ones 12 and 9 it picks 9.
  const auto ids = soloTournamentTable.GetAll().Where(isOpenToPlayer).Select(&SoloTournamentData::id);
  // `std::ranges::min` must not be given an empty range.
  if (ids.empty()) return;
  Network().Send(ClientApi::soloTournament::tournament_solo_register, {.tournamentId = std::ranges::min(ids)});
}

void TournamentSoloService::OnTournamentMerged(const CrudTableSoloTournament::RowMerge& merge) {
  // Of the fields that a merge can set, only the state bears on the choice. Changes to the player
  // count or the prize pool need no check.
  if (merge.update->state) CheckActualTournament();
}

void TournamentSoloService::CheckActualTournament() {
  // A valid choice stays even when an earlier tournament opens later on.
  if (NeedsNewActualTournament()) actualTournamentIdProp.Set(FindActualTournament());
}

// Also true when the chosen id is no longer in the table. An open tournament is kept whether or
// not the player has joined it, but once it leaves registration it is kept only for a player who
// has.
bool TournamentSoloService::NeedsNewActualTournament() const {
  const Tournament actual = GetActualTournament();
  if (!actual || actual->state == TournamentState::done) return true;
  return actual->state != TournamentState::registration && !HasJoined(*actual);
}

// Takes the earliest start that qualifies. With a going tournament at 100 that the player has not
// joined and open ones at 300 and 200, the answer is the one at 200. When none qualifies, the
// empty result clears the actual tournament.
std::optional<int32_t> TournamentSoloService::FindActualTournament() const {
  for (const Tournament& tournament : soloTournamentTable.GetAll().SortedBy(StartOrNever)) {
    const bool isPlayed = tournament->state == TournamentState::going && HasJoined(*tournament);
    if (isPlayed || tournament->state == TournamentState::registration) return tournament->id;
  }
  return std::nullopt;
}

bool TournamentSoloService::HasJoined(const SoloTournamentData& tournament) const {
  return soloTournamentParticipantTable.HasTournamentId(tournament.id);
}

}  // namespace tarvil::metagame
