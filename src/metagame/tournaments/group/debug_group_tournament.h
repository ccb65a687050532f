#pragma once

#include "metagame/tournaments/model/tournament_group_service.h"

namespace tarvil::metagame {

/// For developers: mirrors the group tournament service in fields that can be inspected, and registers on request.
class DebugGroupTournament : public Component {
 public:
  void StartTournament() { TournamentGroupService::StartTournamentById(tournamentId); }

  /// Keeps `tournamentId` at the open tournament that the group has joined.
  bool setCurrentTournament = false;
  int64_t tournamentId = 0;

  List<Ref<GroupTournamentData>> tournaments;
  List<Ref<GroupTournamentParticipantData>> participants;
  List<Ref<GroupTournamentTourData>> tours;
  Ref<GroupTournamentResultData> result;
  Ref<GroupTournamentPreviousResultData> previousResult;

 private:
  void OnUpdate() override;
};

}  // namespace tarvil::metagame
