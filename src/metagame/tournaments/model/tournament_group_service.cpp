/*
 * Keeps the group tournament tables in step with the server's pushes and tells listeners what
 * changed. Each handler stores the new data first and raises its event afterwards, so a listener
 * can query the service at once. The queries combine the tournament and participant tables, as a
 * tournament counts as joined only while a participant row exists for it. Tour pushes also refresh
 * a separate record of the last match, which stays when the tables no longer give a current tour.
 */
#include "metagame/tournaments/model/tournament_group_service.h"

#include "core/analytics/analytics_service.h"
#include "core/game_state/update_events_from_server.h"
#include "core/services/services.h"
#include "engine/reflect/json_mapping.h"
#include "network/protocol/tournament_api.h"
#include "social/groups/model/group_service.h"

namespace tarvil::metagame {

TARVIL_REFLECT(TournamentGroupService, Component) {}

TournamentGroupService& GroupTournaments() { return *Services::Get<TournamentGroupService>(); }

// Looks at the first two sides of each match and stops at the first match that holds the player's
// group. Whichever side is the group's becomes `mine`: for sides A and B with B as the group, the
// result is {B, A}. With a single side, index 1 gives null, and so `enemy` is null.
std::optional<OwnMatch> OwnMatch::Among(const GroupMatches& matches) {
  const auto isMine = [](const MatchSide& side) {
    return side && side->group && social::Groups().IsMyGroup(side->group->uuid);
  };
  for (const auto& match : matches) {
    const MatchSide first = TournamentGroupService::GetTourMatchParticipantByIndex(match->participants, 0);
    const MatchSide second = TournamentGroupService::GetTourMatchParticipantByIndex(match->participants, 1);
    if (isMine(first)) return OwnMatch{first, second};
    if (isMine(second)) return OwnMatch{second, first};
  }
  return std::nullopt;
}

Ref<GroupTournamentData> TournamentGroupService::FirstIfJoined(TournamentState state) const {
  const auto tournament = Tournament.GetTournamentByType(state);
  return tournament && TournamentParticipant.GetByTournamentId(tournament->id) ? tournament : nullptr;
}

// The fallback does not ask whether the group has joined, so a tournament that is open for
// registration can be the actual one for a group that is not in it.
Ref<GroupTournamentData> TournamentGroupService::GetActualTournament() const {
  const auto going = GetMyGoingTournament();
  return going ? going : Tournament.GetTournamentByType(TournamentState::registration);
}

Ref<GroupTournamentTourData> TournamentGroupService::GetTourByIndex(int32_t tourNumber) const {
  const auto actual = GetActualTournament();
  return actual ? TournamentTours.GetTour(actual->id, tourNumber) : nullptr;
}

// Registration comes first here, unlike in `GetActualTournament`. A group that plays one
// tournament and has signed up for another gets the row of the one it signed up for.
Ref<GroupTournamentParticipantData> TournamentGroupService::GetActiveParticipant() const {
  auto joined = GetActiveRegistrationTournament();
  if (!joined) joined = GetMyGoingTournament();
  return joined ? TournamentParticipant.GetByTournamentId(joined->id) : nullptr;
}

// Each hit overwrites the one before, so the last participant row whose tournament is still in the
// table decides. Rows whose tournament is gone are passed over.
Ref<GroupTournamentData> TournamentGroupService::GetMyLastTournament() const {
  Ref<GroupTournamentData> last;
  for (const auto& [id, participant] : TournamentParticipant.Dict) {
    if (const auto tournament = Tournament.GetTournamentByParticipant(participant)) last = tournament;
  }
  return last;
}

int32_t TournamentGroupService::GetPrize() const {
  const auto actual = GetActualTournament();
  return actual ? actual->prizePoolCrystals : 0;
}

// Also 0 when there is no actual tournament or it has no start date, so 0 alone does not mean that
// it starts now.
int32_t TournamentGroupService::GetTimeNextBattle() const {
  const auto actual = GetActualTournament();
  return actual && actual->startDate ? actual->startDate->GetActualVia() : 0;
}

MatchSide TournamentGroupService::GetTourMatchParticipantByIndex(const List<MatchSide>& participants, int index) {
  return participants.HasIndex(index) ? participants[index] : nullptr;
}

// Sends the request and leaves the tables alone. The analytics event is sent only when the reply
// has no error, and the caller gets the reply either way.
Task<NetworkReply<NoReply>> TournamentGroupService::StartTournamentById(int64_t tournamentId) {
  const auto reply = co_await Network().SendAsync(ClientApi::groupTournament::tournament_group_register,
                                                  {.tournamentId = tournamentId});
  if (!reply.HasError()) Analytics().SendStringEvent("register_in_group_tournament");
  co_return reply;
}

void TournamentGroupService::OnEnable() {
  namespace events = ClientEvents::groupTournament;
  // Every subscription goes into `enabledSubscriptions`, which `OnDisable` clears, so enabling the
  // component again does not make a handler run twice.
  const auto listen = [this](const auto& event, auto handler) {
    enabledSubscriptions += Network().AddEventListener(event, {this, handler});
  };
  listen(events::crud_group_tournament, &TournamentGroupService::OnTournamentPush);
  listen(events::crud_group_tournament_tour, &TournamentGroupService::OnTourPush);
  listen(events::crud_group_tournament_participant, &TournamentGroupService::OnParticipantPush);
  listen(events::group_tournament_result, &TournamentGroupService::OnResult);
  listen(events::group_tournament_previous_result, &TournamentGroupService::OnPreviousResult);
  listen(events::group_tournament_info, &TournamentGroupService::OnInfo);
  enabledSubscriptions +=
      UpdateEventsFromServer::Get().OnDisconnectToServer.Subscribe(this, &TournamentGroupService::OnDisconnect);
}

void TournamentGroupService::OnTournamentPush(const Ref<CrudGroupTournamentData>& push) {
  Tournament.Apply(*push);
  Raise(OnUpdateGroupTournament);
}

void TournamentGroupService::OnParticipantPush(const Ref<CrudGroupTournamentParticipant>& push) {
  TournamentParticipant.Apply(*push);
  Raise(OnUpdateGroupTournamentParticipant);
}

void TournamentGroupService::OnTourPush(const Ref<CrudGroupTournamentTour>& push) {
  TournamentTours.Apply(*push);
  // Must come after `Apply`, as it reads the tour from the table, and before `Raise`, so that
  // listeners find the new match.
  UpdateLastMatchData();
  Raise(OnUpdateTourData);
}

void TournamentGroupService::OnResult(const Ref<GroupTournamentResultData>& result) {
  Result = result;
  Raise(OnResultData);
  // Both the result's reward and the reward inside it may be absent.
  const Ref<RewardData> reward = result->reward ? result->reward->reward : nullptr;
  Analytics().SendParamDict("group_tournament_result",
                            {{"position", fmt::to_string(result->position)}, {"reward", ToJson(reward).Dump()}});
}

void TournamentGroupService::OnPreviousResult(const Ref<GroupTournamentPreviousResultData>& result) {
  PreviousResult = result;
  Raise(OnPreviousResultData);
}

// Does not go through `Raise`: this event carries the info itself, and `OnUpdateEvent` is not
// raised for it.
void TournamentGroupService::OnInfo(const Ref<GroupTournamentInfoData>& info) {
  InfoData = info;
  OnUpdateInfoData.Invoke(info);
}

void TournamentGroupService::OnDisconnect(const ConnectingInfo& connection) {
  // Only the lobby's disconnect counts. With the participant rows gone, no tournament counts as
  // joined until they arrive again, while tournaments, tours and the last match stay.
  if (connection.TypeServer == ServerType::LobbyServer) TournamentParticipant.Clear();
}

// The specific event goes first, so its listeners have run by the time the general one is raised.
void TournamentGroupService::Raise(const Event<>& change) {
  change.Invoke();
  OnUpdateEvent.Invoke();
}

// Does nothing unless the group has a going tournament whose current tour is in the table, which
// is how the last match outlasts the tournament. A player without a group has both sides cleared.
// A group that is in none of the tour's matches keeps the sides of its earlier match, though the
// list of matches moves on.
void TournamentGroupService::UpdateLastMatchData() {
  const auto tour = TournamentTours.GetTour(GetMyGoingTournament());
  if (!tour) return;
  lastMatchData = tour->matches;
  if (!social::Groups().IsInGroup()) {
    lastMyGroupData = lastEnemyGroupData = nullptr;
  } else if (const auto own = OwnMatch::Among(tour->matches)) {
    lastMyGroupData = own->mine;
    lastEnemyGroupData = own->enemy;
  }
}

}  // namespace tarvil::metagame
