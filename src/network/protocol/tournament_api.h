/*
 * Declares how tournament traffic is typed: registering is a call that the client makes, and what
 * follows arrives as events. Solo and group tournaments have parallel namespaces with their own
 * record types, so a handler written for one kind does not accept the payload of the other. Both
 * registrations are declared with `NoReply`, so tournament data comes from the events and not from
 * the result of the call.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/metagame/tournaments.h"

namespace tarvil::inline network {

namespace ClientApi::soloTournament {
inline constexpr ApiMethod<TournamentSoloRegisterRequest, NoReply> tournament_solo_register{"tournament.register_solo"};
}  // namespace ClientApi::soloTournament

namespace ClientApi::groupTournament {
inline constexpr ApiMethod<TournamentGroupRegisterRequest, NoReply> tournament_group_register{
    "tournament.register_group"};
}  // namespace ClientApi::groupTournament

namespace ClientEvents::soloTournament {
// Tournament, participant and tour changes travel under separate names with separate types, so a
// listener to one of them gets nothing of the other two.
inline constexpr ApiEvent<CrudDataSoloTournament> crud_solo_tournament{"crud_solo_tournament"};
inline constexpr ApiEvent<CrudDataSoloTournamentParticipant> crud_solo_tournament_participant{
    "crud_solo_tournament_participant"};
inline constexpr ApiEvent<CrudDataSoloTournamentTour> crud_solo_tournament_tour{"crud_solo_tournament_tour"};
inline constexpr ApiEvent<SoloTournamentResultData> solo_tournament_result{"solo_tournament_result"};
inline constexpr ApiEvent<SoloTournamentPreviousResultData> solo_tournament_previous_result{
    "solo_tournament_previous_result"};
inline constexpr ApiEvent<SoloTournamentPersonalInfoData> solo_tournament_info{"solo_tournament_info"};
}  // namespace ClientEvents::soloTournament

namespace ClientEvents::groupTournament {
inline constexpr ApiEvent<CrudGroupTournamentData> crud_group_tournament{"crud_group_tournament"};
inline constexpr ApiEvent<CrudGroupTournamentParticipant> crud_group_tournament_participant{
    "crud_group_tournament_participant"};
inline constexpr ApiEvent<CrudGroupTournamentTour> crud_group_tournament_tour{"crud_group_tournament_tour"};
inline constexpr ApiEvent<GroupTournamentResultData> group_tournament_result{"group_tournament_result"};
inline constexpr ApiEvent<GroupTournamentPreviousResultData> group_tournament_previous_result{
    "group_tournament_previous_result"};
inline constexpr ApiEvent<GroupTournamentInfoData> group_tournament_info{"group_tournament_info"};
}  // namespace ClientEvents::groupTournament

}  // namespace tarvil::inline network
