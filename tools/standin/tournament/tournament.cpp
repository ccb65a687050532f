/*
 * Runs knock-out tournaments from registration to the prizes. Open announces a tournament and sets
 * a timer that opens the next one and starts this one; Start fills the free places with residents
 * and begins the first tour. StartTour splits the remaining entrants into matches: those with a
 * registered entrant become real battles, the others get drawn scores when the tour ends. Decide
 * ranks each match, and once all are decided EndTour retires the losers and leads to the next tour
 * or to Finish. An entrant with position 0 is still in, and one with an empty registeredBy was
 * added by the tournament itself. Timers and battle callbacks hold shared pointers, which keep the
 * tournament alive between steps.
 */
#include "standin/tournament/tournament.h"

#include "standin/battle/matchmaking.h"
#include "standin/lobby/rewards.h"

namespace tarvil::standin {
namespace {

/// Time to read the results and come back before the next battle.
constexpr double kBreakSeconds = 20;
constexpr double kFirstBreakSeconds = 8;
// Bounds of the random score for matches that are not fought.
constexpr int kLowestDrawnScore = 10;
constexpr int kHighestDrawnScore = 140;

// Someone who left the battle, or never was in it, scores 0.
int ScoreIn(const Battle& battle, const std::string& uuid) {
  const Fighter* fighter = FindBy(battle.fighters, &Fighter::id, uuid);
  return fighter && !fighter->left ? fighter->outcome.rp : 0;
}

/// The better half goes on; a final has one winner.
int WinnersOf(const Tournament::Match& match, bool isFinal) {
  // The odd seat counts in the winners' favour: 5 seats send on 3, 4 send on 2, and a lone entrant
  // goes on by himself.
  return isFinal ? 1 : static_cast<int>(match.seats.size() + 1) / 2;
}

}  // namespace

// The entrant shares the player's uuid, which lets ScoreIn find his fighter by it later.
Tournament::Entrant PlayerEntrant(Realm& realm, const Player& player) {
  return {.uuid = player.uuid, .card = realm.Card(player), .players = {player.uuid}};
}

// Takes down the members as they are now; whoever joins the group afterwards does not play in this
// tournament.
Tournament::Entrant GroupEntrant(const Band& group) {
  Tournament::Entrant entrant{.uuid = group.uuid, .card = group.ShortRecord()};
  for (const Member& member : group.members) entrant.players.push_back(member.uuid);
  return entrant;
}

Tournament::Tournament(Realm& realm, bool ofGroups)
    : realm(realm),
      ofGroups(ofGroups),
      rules(ofGroups ? realm.world.rules.groupTournament : realm.world.rules.soloTournament),
      id(realm.state.NextId()),
      startsAt(realm.Now() + rules.registrationSeconds) {}

void Tournament::Open(Realm& realm, bool ofGroups) {
  // Has to be owned by a shared pointer, because StartTour and Stage call shared_from_this.
  const auto tournament = std::make_shared<Tournament>(realm, ofGroups);
  realm.tournaments[tournament->id] = tournament;
  for (const Player* player : realm.ConnectedPlayers()) {
    realm.Push(player->uuid, fmt::format("crud_{}_tournament", tournament->Word()), {{"create", tournament->Row()}});
  }
  // The successor opens before this one starts, so players find a tournament to register for even
  // while this one runs or if it ends at once for lack of entrants.
  realm.After(tournament->rules.registrationSeconds, [tournament] {
    Open(tournament->realm, tournament->ofGroups);
    tournament->Start();
  });
}

// Finds the entrant that a player belongs to, alone or as a group's member, or null. The pointer
// leads into entrants, so do not keep it across a Register.
const Tournament::Entrant* Tournament::EntrantOf(const std::string& playerUuid) const {
  const auto found =
      std::ranges::find_if(entrants, [&](const Entrant& one) { return Contains(one.players, playerUuid); });
  return found == entrants.end() ? nullptr : &*found;
}

void Tournament::Register(Entrant entrant) {
  entrant.id = realm.state.NextId();
  entrants.push_back(entrant);
  // Residents join silently; people get their participant row, and all connected players the new
  // count.
  if (entrant.registeredBy.empty()) return;
  PushTo(entrant, "crud_{}_tournament_participant", {{"create", ParticipantRow(entrant)}});
  PushRow();
}

void Tournament::Start() {
  // With nobody registered there is no winner, so Finish leaves the result of the previous
  // tournament in place.
  if (entrants.empty()) return Finish();
  FillWithResidents();
  // Neighbours in rank share a match; the draw decides among equals.
  realm.Shuffle(entrants);
  std::ranges::stable_sort(entrants, std::less(), [this](const Entrant& entrant) { return RankOf(entrant); });
  // Must be set before StartTour, which pushes the row with the state in it.
  state = State::going;
  StartTour();
}

// The rounded average of the players' ranks: 10 and 13 give 11.5 and so 12. An entrant without
// players gets 0, which avoids dividing by zero.
int Tournament::RankOf(const Entrant& entrant) const {
  int sum = 0;
  for (const std::string& uuid : entrant.players) sum += realm.RankOf(realm.PlayerOf(uuid));
  return entrant.players.empty()
             ? 0
             : static_cast<int>(std::lround(static_cast<double>(sum) / std::ssize(entrant.players)));
}

// Fills the free places with the residents closest in rank to the people registered. If there are
// too few candidates, the field stays smaller.
void Tournament::FillWithResidents() {
  std::vector<Entrant> candidates;
  const auto isResident = [&](const std::string& uuid) { return realm.PlayerOf(uuid).resident && !EntrantOf(uuid); };
  if (ofGroups) {
    for (const auto& [uuid, group] : realm.state.groups) candidates.push_back(GroupEntrant(group));
  } else {
    for (const Player* player : realm.CreatedPlayers()) candidates.push_back(PlayerEntrant(realm, *player));
  }
  realm.Shuffle(candidates);
  // Distance to the nearest registered entrant: with people at ranks 10 and 30, a candidate of
  // rank 27 is 3 away. The sort ends before the first resident is registered, so residents do not
  // attract each other.
  const auto distance = [this](const Entrant& candidate) {
    int nearest = std::numeric_limits<int>::max();
    for (const Entrant& person : entrants) nearest = std::min(nearest, std::abs(RankOf(candidate) - RankOf(person)));
    return nearest;
  };
  std::ranges::stable_sort(candidates, std::less(), distance);
  for (const Entrant& candidate : candidates) {
    // One person in a group rules it out, as he has not asked to play. Checking EntrantOf as well
    // keeps a resident from entering twice.
    if (std::ssize(entrants) < rules.entrants && std::ranges::all_of(candidate.players, isResident))
      Register(candidate);
  }
}

void Tournament::StartTour() {
  const double wait = tours.empty() ? kFirstBreakSeconds : kBreakSeconds;
  // The finish starts out equal to the start; Stage moves it to the end of a battle. If no battle
  // is staged, the draws fall at the start time.
  Tour& tour = tours.emplace_back(Tour{realm.state.NextId(), realm.Now() + wait, realm.Now() + wait});
  for (size_t index = 0; index < entrants.size(); ++index) {
    if (entrants[index].position > 0) continue;
    // Entrants are seated in rank order, and a new match begins when the last is full: 10 entrants
    // with a match size of 4 make matches of 4, 4 and 2.
    if (tour.matches.empty() || std::ssize(tour.matches.back().seats) == rules.matchSize) {
      tour.matches.push_back({realm.state.NextId()});
    }
    tour.matches.back().seats.push_back({index});
  }
  for (size_t index = 0; index < tour.matches.size(); ++index) Stage(tour.matches[index], index);
  // Runs after all staging, so that the delay takes in the finish set by the last battle. The
  // index is enough for Decide, which works on the last tour, because no new tour begins before
  // all matches of this one are decided.
  for (size_t index = 0; index < tour.matches.size(); ++index) {
    if (!tour.matches[index].battleUuid.empty()) continue;
    realm.After(tour.finishesAt - realm.Now(), [self = shared_from_this(), index] { self->Decide(index, nullptr); });
  }
  // The solo screen opens on the row's change and wants the tour there; the group screen wants the row first.
  if (ofGroups) PushRow();
  PushTour("create");
  if (!ofGroups) PushRow();
}

// Opens a battle for a match with at least one registered entrant. Otherwise battleUuid stays
// empty, which tells StartTour to have the match drawn.
void Tournament::Stage(Match& match, size_t matchIndex) {
  const auto isPerson = [&](const Seat& seat) { return !entrants.at(seat.entrant).registeredBy.empty(); };
  if (std::ranges::none_of(match.seats, isPerson)) return;

  const Location& location =
      Found(FindBy(realm.world.rules.locations, &Location::name, rules.location), "There is no such location.");
  const auto battle =
      OpenBattle(realm, ofGroups ? BattleType::tournament_group : BattleType::tournament_solo, location);
  for (size_t seat = 0; seat < match.seats.size(); ++seat) {
    // In group matches the seat number is the team number; Decide relies on this to read the team
    // scores.
    const int team = ofGroups ? static_cast<int>(seat) : 0;
    int taken = 0;
    for (const std::string& uuid : entrants.at(match.seats[seat].entrant).players) {
      const Player& player = realm.PlayerOf(uuid);
      // People are added in any case, while a group's residents stop one short of the team size:
      // with four places ++taken lets in three.
      if (!player.resident || ++taken < battle->TeamSize()) battle->Add(player, team);
    }
  }
  if (ofGroups) battle->FillWithBots(battle->RankOfPeople());
  // The callback's shared pointer keeps the tournament alive until the battle ends.
  battle->onEnd = [self = shared_from_this(), matchIndex](const Battle& ended) { self->Decide(matchIndex, &ended); };
  Tour& tour = tours.back();
  battle->AnnounceStartIn(tour.startsAt - realm.Now());
  tour.finishesAt = battle->FinishesAt();
  match.battleUuid = battle->uuid;
}

// Scores and ranks one match, from its battle or, when battle is null, by a draw. The last match
// to be decided ends the tour.
void Tournament::Decide(size_t matchIndex, const Battle* battle) {
  Tour& tour = tours.back();
  Match& match = tour.matches.at(matchIndex);
  int team = 0;
  for (Seat& seat : match.seats) {
    Entrant& entrant = entrants.at(seat.entrant);
    if (battle) {
      // Teams are counted in seat order, so the scores must be read before the seats are sorted
      // below.
      seat.score = ofGroups ? battle->TeamScore(team++) : ScoreIn(*battle, entrant.uuid);
    } else {
      seat.score = realm.RandomInt(kLowestDrawnScore, kHighestDrawnScore);
    }
    // The entrant's score adds up over the tours, while the seat keeps that of this match alone.
    entrant.score += seat.score;
  }
  // Equal scores keep their seat order: 30, 90, 30 puts the second seat first, then the first,
  // then the third.
  std::ranges::stable_sort(match.seats, std::greater(), &Seat::score);
  int position = 0;
  for (Seat& seat : match.seats) seat.position = ++position;
  match.decided = true;
  PushTour("update");
  if (std::ranges::all_of(tour.matches, &Match::decided)) EndTour();
}

void Tournament::EndTour() {
  const bool isFinal = std::ssize(tours) >= rules.tours;
  std::vector<Seat> leaving;
  int staying = 0;
  for (const Match& match : tours.back().matches) {
    // In the final nobody goes on, so all seats leave and get their places from one common
    // ranking.
    const int winners = isFinal ? 0 : WinnersOf(match, false);
    staying += winners;
    leaving.insert(leaving.end(), match.seats.begin() + winners, match.seats.end());
  }
  std::ranges::stable_sort(leaving, std::greater(), &Seat::score);
  // Places continue after those who stay: with two matches of four, 4 stay and the losers take
  // places 5 to 8 by score. In the final the count starts at 0, so the best score gets place 1.
  for (const Seat& seat : leaving) Retire(entrants.at(seat.entrant), ++staying);
  if (isFinal) return Finish();
  StartTour();
}

void Tournament::Retire(Entrant& entrant, int position) {
  // Comes before the early return, since it also takes residents out of the next tour's seating.
  entrant.position = position;
  if (entrant.registeredBy.empty()) return;
  PushTo(entrant, "crud_{}_tournament_participant", {{"update", ParticipantRow(entrant)}});
  // A solo entrant's uuid is a player's and matches no group, so this credits the weekly score in
  // group tournaments only; solo scores go to the player below.
  if (const auto group = realm.state.groups.find(entrant.uuid); group != realm.state.groups.end()) {
    group->second.week.tournament += entrant.score;
  }
  for (const std::string& uuid : entrant.players) {
    Player& player = realm.PlayerOf(uuid);
    if (!ofGroups) player.week.tournament += entrant.score;
    Json result = {{"tournamentId", id}, {"position", position}};
    // With prizes of 100 and 50, place 2 gets 50 and place 3 nothing. In a group each player is
    // offered the full prize.
    if (position <= std::ssize(rules.prizes)) {
      const PendingReward prize{.source = fmt::format("{}_tournament", Word()),
                                .reward = Crystals(rules.prizes.at(position - 1)),
                                .position = position};
      result["reward"] = OfferReward(realm, player, prize);
    }
    realm.Push(uuid, fmt::format("{}_tournament_result", Word()), result);
  }
}

void Tournament::Finish() {
  state = State::done;
  PushRow();
  if (const Entrant* winner = FindBy(entrants, &Entrant::position, 1)) {
    // Replaces the previous outcome of this kind, its positions included.
    auto& outcome = realm.lastTournaments.at(ofGroups).emplace(Realm::TournamentOutcome{.winner = winner->card});
    for (const Entrant& entrant : entrants) {
      for (const std::string& uuid : entrant.players) outcome.positions[uuid] = entrant.position;
      PushTo(entrant, "{}_tournament_previous_result", {{"position", entrant.position}, {"winner", winner->card}});
    }
  }
  // Comes last, as it gives up the realm's hold on the tournament. The callback that led here
  // still owns it, so the object outlives this call.
  realm.tournaments.erase(id);
}

Json Tournament::Row() const {
  const size_t count = entrants.size();
  const Json row = {{"id", id},
                    {"startDate", realm.TimeRecord(startsAt)},
                    {"endRegistrationDate", realm.TimeRecord(startsAt)},
                    {"state", Encode(state)},
                    {"tourCount", rules.tours},
                    {"currentTour", tours.size()},
                    {"prizePoolCrystals", std::reduce(rules.prizes.begin(), rules.prizes.end())}};
  if (ofGroups) return With(row, {{"groupCountLimit", rules.entrants}, {"groupCountCurrent", count}});
  return With(row, {{"minTourCount", rules.tours}, {"userCountCurrent", count}, {"minRank", 1}});
}

// For groups registeredBy must name a player. Register and Retire see to that by returning early
// for residents.
Json Tournament::ParticipantRow(const Entrant& entrant) const {
  Json row = {{"id", entrant.id}, {"tournamentId", id}, {"score", entrant.score}, {"position", entrant.position}};
  if (ofGroups) row["registerUser"] = realm.Card(entrant.registeredBy);
  return row;
}

Json Tournament::MatchRow(const Match& match) const {
  // Looks the match up in the last tour, because earlier tours are also sent while the final is on
  // and their matches have several winners.
  const bool isFinal = std::ssize(tours) >= rules.tours && FindBy(tours.back().matches, &Match::id, match.id);
  const auto seatRow = [&](const Seat& seat) {
    const Entrant& entrant = entrants.at(seat.entrant);
    Json row = ofGroups ? Json{{"group", entrant.card}, {"battleScore", seat.score}}
                        : Json{{"user", entrant.card}, {"score", seat.score}, {"position", seat.position}};
    row["id"] = entrant.id;
    if (match.decided) row["winner"] = seat.position <= WinnersOf(match, isFinal);
    return row;
  };
  Json row = {{"id", match.id}, {"participants", ArrayOf(match.seats, seatRow)}};
  if (!ofGroups && !match.battleUuid.empty()) row["battleUuid"] = match.battleUuid;
  return row;
}

Json Tournament::TourRow(size_t index) const {
  const Tour& tour = tours.at(index);
  Json row = {{"id", tour.id},
              {"tournamentId", id},
              {ofGroups ? "tour" : "tourNumber", index + 1},
              {"startDate", realm.TimeRecord(tour.startsAt)},
              {"matches", ArrayOf(tour.matches, [this](const Match& match) { return MatchRow(match); })}};
  if (ofGroups) row["finishDate"] = realm.TimeRecord(tour.finishesAt);
  return row;
}

void Tournament::PushRow() const {
  Json change = Row();
  // These fields do not change after the opening, so updates leave them out. Some exist for one
  // kind only, so Remove meets names that the row lacks.
  for (const char* fixed : {"startDate", "endRegistrationDate", "groupCountLimit", "minTourCount", "minRank"}) {
    change.Remove(fixed);
  }
  for (const Player* player : realm.ConnectedPlayers()) {
    realm.Push(player->uuid, fmt::format("crud_{}_tournament", Word()), {{"update", change}});
  }
}

// The event is a pattern whose braces take Word(); fmt::runtime is needed because it is not known
// at compile time.
void Tournament::PushTo(const Entrant& entrant, std::string_view event, const Json& data) const {
  for (const std::string& uuid : entrant.players) realm.Push(uuid, fmt::format(fmt::runtime(event), Word()), data);
}

// Sends the latest tour, as "create" or "update", to all entrants, including those already out.
void Tournament::PushTour(const char* part) const {
  const Json change = {{part, TourRow(tours.size() - 1)}};
  for (const Entrant& entrant : entrants) PushTo(entrant, "crud_{}_tournament_tour", change);
}

}  // namespace tarvil::standin
