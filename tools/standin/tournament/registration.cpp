/*
 * Lets players and groups sign up for tournaments and sends a player the tournament data his
 * client shows. A registration command first finds a tournament of the right kind that is still
 * open, then takes the price, and enters the entrant last, so a refusal on the way leaves the list
 * of entrants as it was. PushTournaments sends the whole picture to one player: prices, previous
 * winners, then the solo and the group tables. The tournaments themselves live in the realm and
 * run on their own timers once opened.
 */
#include "standin/tournament/registration.h"

#include "standin/lobby/account.h"
#include "standin/social/groups.h"
#include "standin/tournament/tournament.h"

namespace tarvil::standin {
namespace {

constexpr int kSmallestGroup = 2;

// Finds the tournament the call names and checks that the caller may still enter it. An id of the
// other kind counts as not found.
Tournament& OpenTournament(const Call& call, bool ofGroups) {
  for (const auto& [id, tournament] : call.realm.tournaments) {
    if (id != call.Number("tournamentId") || tournament->ofGroups != ofGroups) continue;
    Require(tournament->state == Tournament::State::registration, "The registration has ended.");
    // EntrantOf looks inside groups too, so a player whom a fellow member has registered is
    // refused here as well.
    Require(!tournament->EntrantOf(call.player.uuid), "You are registered already.");
    Require(std::ssize(tournament->entrants) < tournament->rules.entrants, "There is no free place.");
    return *tournament;
  }
  throw Refusal(ErrorCode::NotFound, "There is no such tournament.");
}

void PushSoloTerms(Realm& realm, const Player& player) {
  realm.Push(
      player.uuid, "solo_tournament_info",
      {{"crystalsCost", realm.world.rules.soloTournament.crystalsCost}, {"freeTicketsCount", player.freeTickets}});
}

// Setting registeredBy is what marks an entrant as a person's. Tournament stages real battles,
// sends news and grants prizes only for entrants that have it.
void Enter(const Call& call, Tournament& tournament, Tournament::Entrant entrant) {
  entrant.registeredBy = call.player.uuid;
  tournament.Register(std::move(entrant));
}

void RegisterPlayer(const Call& call) {
  Tournament& tournament = OpenTournament(call, false);
  // A free ticket is used up before any crystals are. The terms are pushed afterwards so that the
  // client sees the new ticket count.
  if (call.player.freeTickets > 0) {
    --call.player.freeTickets;
  } else {
    Pay(call.player, 0, tournament.rules.crystalsCost);
  }
  PushSoloTerms(call.realm, call.player);
  Enter(call, tournament, PlayerEntrant(call.realm, call.player));
}

void RegisterGroup(const Call& call) {
  Tournament& tournament = OpenTournament(call, true);
  const Band& group = kGroups.Own(call);
  Require(std::ssize(group.members) >= kSmallestGroup, "A group needs two members for that.");
  // OpenTournament has checked only the caller; any other member may already be entered with a
  // different group.
  for (const Member& member : group.members)
    Require(!tournament.EntrantOf(member.uuid), "A member is registered already.");
  // The caller pays once for the whole group, and free tickets do not count here.
  Pay(call.player, 0, tournament.rules.crystalsCost);
  Enter(call, tournament, GroupEntrant(group));
}

/// Participants go first, or the client takes the open tournament for the actual one and hides the running one.
void PushTables(Realm& realm, const Player& player, bool ofGroups) {
  Json::Array participants, rows, tours;
  for (const auto& [id, tournament] : realm.tournaments) {
    if (tournament->ofGroups != ofGroups) continue;
    rows.push_back(tournament->Row());
    const auto* entrant = tournament->EntrantOf(player.uuid);
    // A position above 0 means the player is out. Such a tournament stays in the rows, but he no
    // longer gets it as a participant, nor its tours.
    if (!entrant || entrant->position > 0) continue;
    participants.push_back(tournament->ParticipantRow(*entrant));
    for (size_t index = 0; index < tournament->tours.size(); ++index) tours.push_back(tournament->TourRow(index));
  }
  const std::string table = ofGroups ? "crud_group_tournament" : "crud_solo_tournament";
  realm.Push(player.uuid, table + "_participant", ListOf(participants));
  if (participants.empty()) {
    realm.Push(player.uuid, table, ListOf(rows));
  } else {
    // A whole list would throw the player off the tournament's screen.
    for (const Json& row : rows) realm.Push(player.uuid, table, {{"create", row}});
  }
  realm.Push(player.uuid, table + "_tour", ListOf(tours));
}

/// The winner of the last tournament of each kind, with the player's place when he took part. Until one has ended,
/// its winner is taken to be last week's best.
void PushPreviousResults(Realm& realm, const Player& player) {
  const auto players = realm.CreatedPlayers();
  // On equal scores the first player found wins. There must be at least one created player, since
  // the maximum of an empty range is undefined.
  const Player* best = std::ranges::max(players, {}, [](const Player* one) { return one->lastWeek.tournament; });
  const Band* bestGroup = kGroups.Of(realm, *best);
  // The group shown is the one the best player belongs to; without one the entry is null and the
  // loop below sends nothing for groups.
  const std::array<Json, 2> lastWeeks = {realm.Card(*best), bestGroup ? bestGroup->ShortRecord() : Json()};
  for (const bool ofGroups : {false, true}) {
    // The flag serves as an index here and in lastWeeks: 0 for solo, 1 for groups.
    const auto& last = realm.lastTournaments.at(ofGroups);
    const Json& winner = last ? last->winner : lastWeeks.at(ofGroups);
    if (winner.IsNull()) continue;
    Json result = {{"winner", winner}};
    if (last && last->positions.contains(player.uuid)) result["position"] = last->positions.at(player.uuid);
    realm.Push(player.uuid, ofGroups ? "group_tournament_previous_result" : "solo_tournament_previous_result", result);
  }
}

}  // namespace

// Call this once per realm. Each tournament opens its own successor when its registration ends, so
// a second call would start a second chain of each kind.
void OpenTournaments(Realm& realm) {
  Tournament::Open(realm, false);
  Tournament::Open(realm, true);
}

void PushTournaments(Realm& realm, const Player& player) {
  PushSoloTerms(realm, player);
  realm.Push(player.uuid, "group_tournament_info", {{"crystalsCost", realm.world.rules.groupTournament.crystalsCost}});
  PushPreviousResults(realm, player);
  PushTables(realm, player, false);
  PushTables(realm, player, true);
}

void AddTournamentCommands(Commands& commands) {
  commands.Action("tournament.register_solo", RegisterPlayer);
  commands.Action("tournament.register_group", RegisterGroup);
}

}  // namespace tarvil::standin
