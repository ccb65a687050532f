/*
 * Copies the group tournament service's tables and results into its own fields at every update, so
 * they follow the service without subscriptions.
 */
#include "metagame/tournaments/group/debug_group_tournament.h"

namespace tarvil::metagame {

TARVIL_REFLECT(DebugGroupTournament, Component) {
  TARVIL_FIELDS(setCurrentTournament, tournamentId, tournaments, participants, tours, result, previousResult);
  TARVIL_METHODS(StartTournament);
}

void DebugGroupTournament::OnUpdate() {
  const auto mirror = [](const auto& table, auto& rows) {
    // Emptied first, so that rows which have left the table go from the copy too.
    rows.Clear();
    for (const auto& [id, row] : table.Dict) rows.Add(row);
  };
  const TournamentGroupService& service = GroupTournaments();
  mirror(service.Tournament, tournaments);
  mirror(service.TournamentParticipant, participants);
  mirror(service.TournamentTours, tours);
  result = service.Result;
  previousResult = service.PreviousResult;

  const auto joined = service.GetActiveRegistrationTournament();
  // While the flag is set this overwrites an id entered by hand; with nothing joined the last id
  // stays.
  if (setCurrentTournament && joined) tournamentId = joined->id;
}

}  // namespace tarvil::metagame
