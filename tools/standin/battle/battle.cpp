/*
 * Carries one battle from setup to payout and keeps the lobby and the connected players informed
 * on the way. Add and FillWithBots fill it; then Announce leaves it open until somebody is ready,
 * or AnnounceStartIn fixes the moment of its start. Start sets the clock, the pickups and the bots
 * going, and Finish, Expire or a deserting Leave leads to Close, which takes the battle out of the
 * realm. The phase decides which steps still count, and the timers go through After, so none acts
 * on an ended battle. Fighters who leave are marked, not erased, hence the checks of that flag.
 */
#include "standin/battle/battle.h"

#include "standin/social/residents.h"

namespace tarvil::standin {
namespace {

constexpr int kPrepareSeconds = 3;
/// How long an ordinary battle waits for its first person to be ready.
constexpr double kExpirySeconds = 180;
/// Added to a tournament battle, whose clock runs while people load.
constexpr double kLoadingAllowanceSeconds = 10;
// Of a battle of 300 seconds, newcomers may still join while more than 120 remain.
constexpr double kShareLeftForLatecomers = 0.4;

constexpr int kRepPointsForPlaying = 10;
constexpr int kRepPointsForWinning = 40;
constexpr int kGoldForPlaying = 50;
constexpr int kGoldPerKill = 20;
constexpr int kGoldForWinning = 150;
constexpr int kCrystalsForWinning = 1;

// Integer division drops the fraction of the bonus: 85 with 10 percent gives 85 + 850 / 100 = 93.
int WithBonus(int amount, int percent) { return amount + amount * percent / 100; }

}  // namespace

Battle::Battle(Realm& realm, BattleType type, const Location& location)
    : uuid(realm.state.NextUuid("battle")), type(type), location(location), realm(realm) {}

// Those who left take their points with them, so a team's score can fall during a battle.
int Battle::TeamScore(int team) const {
  int score = 0;
  for (const Fighter& fighter : fighters) {
    if (fighter.team == team && !fighter.left) score += fighter.outcome.rp;
  }
  return score;
}

int Battle::RankOfPeople() const {
  int sum = 0;
  int count = 0;
  for (const Fighter& fighter : fighters) {
    if (!fighter.person || fighter.left) continue;
    sum += realm.RankOf(*fighter.person);
    ++count;
  }
  // Halves round away from zero: ranks 3 and 4 make 4. Without the test for nobody, this would
  // divide zero by zero.
  return count == 0 ? 0 : static_cast<int>(std::lround(static_cast<double>(sum) / count));
}

bool Battle::TakesLatecomers() const {
  if (IsTournament()) return false;
  return phase == Phase::Open || finishesAt - realm.Now() > realm.BattleSeconds(location) * kShareLeftForLatecomers;
}

Fighter* Battle::Find(const std::string& id) {
  const auto found = std::ranges::find_if(fighters, [&](const Fighter& one) { return one.id == id && !one.left; });
  return found == fighters.end() ? nullptr : &*found;
}

Fighter* Battle::FindBot(int team) {
  const auto found =
      std::ranges::find_if(fighters, [&](const Fighter& one) { return one.isBot && one.team == team && !one.left; });
  return found == fighters.end() ? nullptr : &*found;
}

// Only puts the fighter in; telling the others is left to Announce or Admit. Place has to come
// last, because it fills health from maxHealth, which the branch for the server's fighters
// replaces.
void Battle::Add(const Player& player, int team) {
  Fighter& fighter = fighters.emplace_back(realm, player, team);
  if (!fighter.person) {
    // Whatever they wear, the server's fighters are as hard as the location says, and aim as well as their rank.
    fighter.maxHealth = location.bots.health;
    fighter.values.damage = location.bots.damage;
    fighter.aim = location.bots.AimAt(realm.RankOf(player), location.OpeningRank());
    fighter.aimAtBots = location.bots.AimAmongThemselves(realm.RankOf(player), location.OpeningRank());
    fighter.values.rpKoeff = 1;
    fighter.ready = true;
  }
  Place(fighter);
}

void Battle::FillWithBots(int rank) {
  // A copy, so that the shuffle leaves the population's own list in its order.
  auto names = realm.world.population.botNames;
  realm.Shuffle(names);
  for (int team = 0; team < (HasTeams() ? 2 : 1); ++team) {
    // Counts whoever is already in the team, so with a size of 5 and 2 people present three bots
    // are added. Each Add lengthens the list of fighters, which moves the index to the next
    // shuffled name; names repeat only once the index wraps.
    for (auto count = std::ranges::count(fighters, team, &Fighter::team); count < TeamSize(); ++count) {
      Add(MakeBot(realm, names.at(fighters.size() % names.size()), rank), team);
    }
  }
}

void Battle::Place(Fighter& fighter) {
  std::vector<int> free(location.spawnPoints);
  std::iota(free.begin(), free.end(), 0);
  // A dead fighter's point stays taken, so nobody appears on top of a falling figure.
  for (const Fighter& other : fighters) {
    // The fighter itself is in this list too, so a respawn moves it to another point as long as
    // one is free. On its first placing its point is -1, which matches none.
    if (!other.left) std::erase(free, other.spawnPoint);
  }
  // With every point taken, the fighter keeps the one it had.
  if (!free.empty()) fighter.spawnPoint = realm.Pick(free);
  fighter.health = fighter.maxHealth;
  fighter.spawnedAt = realm.Now();
  fighter.attackers.clear();
  fighter.target.clear();
}

void Battle::Announce() {
  expiresAt = realm.Now() + kExpirySeconds;
  for (const Fighter& fighter : fighters) ShowInLobby(fighter);
  // The timer is not cancelled when the battle starts, so it has to look at the phase when it
  // fires.
  After(kExpirySeconds, [this] {
    if (phase == Phase::Open) Expire();
  });
}

void Battle::AnnounceStartIn(double seconds) {
  const double length = realm.BattleSeconds(location) + kLoadingAllowanceSeconds;
  // Waiting keeps Ready from starting the battle early, since that only starts an open one. The
  // end is set here as well because Row already reports it: with 60 seconds to go and a battle of
  // 300, it lies 60 + 310 = 370 seconds ahead.
  phase = Phase::Waiting;
  expiresAt = realm.Now() + seconds;
  finishesAt = expiresAt + length;
  for (const Fighter& fighter : fighters) ShowInLobby(fighter);
  After(seconds, [this, length] { Start(length); });
}

void Battle::Admit(const Player& player, int team) {
  // The bot goes first, so that its spawn point is free again when Add places the newcomer.
  Remove(Found(FindBot(team), "The battle is full."));
  Add(player, team);
  const Fighter& fighter = fighters.back();
  Broadcast("event.game.playerConnected", fighter.Record(realm));
  // The newcomer is left out because ShowInLobby sends them the whole row, with their own card
  // already in it.
  PushToPeople({{"newPlayers", Json::Array{fighter.card}}}, &fighter);
  ShowInLobby(fighter);
}

Json Battle::Row() const {
  Json::Array cards;
  for (const Fighter& fighter : fighters) {
    if (!fighter.left && !fighter.isBot) cards.push_back(fighter.card);
  }
  // An open battle is reported as active, with its full length still to run, because its clock has
  // not begun. Residents are listed among the players; only nameless bots are held back.
  return {{"battleUuid", uuid},
          {"players", cards},
          {"battleType", Encode(type)},
          {"location", location.name},
          {"battleState", phase == Phase::Waiting ? "waiting" : "active"},
          {"preparedVia", kPrepareSeconds},
          {"expiredVia", phase == Phase::Running ? 0 : realm.SecondsUntil(expiresAt)},
          {"finishedVia", phase == Phase::Open ? realm.BattleSeconds(location) : realm.SecondsUntil(finishesAt)}};
}

Json Battle::ConnectRecord(const Fighter& fighter) const {
  return {{"id", fighter.recordId},
          {"battleUuid", uuid},
          {"connectUrl", fmt::format("{}?ticket={}", realm.gameUrls[fighter.id], fighter.ticket)}};
}

void Battle::ShowInLobby(const Fighter& fighter) const {
  if (!fighter.person) return;
  realm.Push(fighter.id, "crud_battle_record", {{"create", ConnectRecord(fighter)}});
  realm.Push(fighter.id, "crud_battle", {{"create", Row()}});
}

void Battle::RemoveFromLobby(const Fighter& fighter) const {
  realm.Push(fighter.id, "crud_battle", {{"update", {{"battleUuid", uuid}, {"done", true}}}});
  realm.Push(fighter.id, "crud_battle_record", {{"delete", fighter.recordId}});
}

void Battle::PushToPeople(const Json& rowChange, const Fighter* except) const {
  for (const Fighter& fighter : fighters) {
    if (!fighter.person || fighter.left || &fighter == except) continue;
    realm.Push(fighter.id, "crud_battle", {{"update", With({{"battleUuid", uuid}}, rowChange)}});
  }
}

void Battle::Broadcast(std::string_view event, const Json& data) const {
  for (const Fighter& fighter : fighters) {
    if (fighter.peer) fighter.peer->SendEvent(event, data);
  }
}

// Everyone connected gets the change, not just the fighter it concerns. The names must be keys of
// Fighter::GameStats.
void Battle::SendStats(const Fighter& fighter, std::initializer_list<const char*> names) const {
  const Json all = fighter.GameStats(realm);
  Json changed;
  for (const char* name : names) changed[name] = all[name];
  Broadcast("event.game.updatePlayerStatus", {{"id", fighter.id}, {"updateStatsPlayer", StatList(changed)}});
}

void Battle::After(double seconds, std::function<void()> action) {
  // The weak pointer keeps a pending timer from prolonging the battle's life. While the action
  // runs, `self` holds the battle, so actions may capture `this` and references to fighters. This
  // needs a battle owned by a shared_ptr.
  realm.After(seconds, [weak = weak_from_this(), action = std::move(action)] {
    const auto self = weak.lock();
    if (self && self->phase != Phase::Ended) action();
  });
}

void Battle::Connect(Fighter& fighter, std::shared_ptr<Peer> peer) {
  // A fighter has one connection at a time, and the latest wins.
  if (const auto earlier = std::exchange(fighter.peer, std::move(peer))) {
    realm.Dismiss(earlier, "connection_error", Refusal(ErrorCode::NotAllowed, "Connected from elsewhere.").ToJson());
  }
  // The lobby's row, less what only the lobby's list of battles holds.
  Json status = With(Row(), {{"yourUUID", fighter.id}, {"players", Json::Array()}});
  status.Remove("battleUuid");
  status.Remove("battleState");
  for (const Fighter& other : fighters) {
    if (!other.left) status["players"].Add(other.Record(realm));
  }
  fighter.peer->SendEvent("event.game.status", status);
  // After a reconnect, a status alone does not refresh the client's own death state.
  if (fighter.ready) SendStats(fighter, {"isDied", "countdownDiedTimer", "currentHp"});
}

void Battle::Ready(Fighter& fighter) {
  // Only the first call does this. The grace period in which bots hold back thus counts from when
  // the person can play, and the pickups already lying about are sent now because DropPickup
  // passes over those who are not ready.
  if (!std::exchange(fighter.ready, true)) {
    fighter.spawnedAt = realm.Now();
    for (const auto& [id, bonus] : pickups) {
      if (fighter.peer) fighter.peer->SendEvent("event.game.bonus.spawn", {{"id", id}, {"bonus", bonus}});
    }
  }
  SendStats(fighter, {"isReady"});
  // Start tells everybody, including this fighter, so the event below is only for those who become
  // ready in a battle already running. In a waiting battle nothing more happens until its timer
  // fires.
  if (phase == Phase::Open) return Start(realm.BattleSeconds(location));
  if (phase == Phase::Running && fighter.peer) {
    fighter.peer->SendEvent("event.game.started", {{"finishedVia", realm.SecondsUntil(finishesAt)}});
  }
}

void Battle::Start(double seconds) {
  phase = Phase::Running;
  // Must be set before SpawnPickups, which compares it with the present time to choose the first,
  // shorter delay.
  startedAt = realm.Now();
  finishesAt = startedAt + seconds;
  Broadcast("event.game.started", {{"finishedVia", realm.SecondsUntil(finishesAt)}});
  PushToPeople({{"battleState", "active"}, {"finishedVia", realm.SecondsUntil(finishesAt)}});
  After(seconds, [this] { Finish(); });
  SpawnPickups();
  for (Fighter& fighter : fighters) {
    if (fighter.person) continue;
    // The server's fighters were placed during setup, perhaps long ago; their grace period should
    // count from the start.
    fighter.spawnedAt = startedAt;
    PlayBot(fighter);
  }
}

void Battle::Remove(Fighter& fighter) {
  // Pending timers and attackers' lists still refer to this fighter, so it is only marked.
  // Dropping the peer before the broadcast keeps the event from the one who left.
  fighter.left = true;
  fighter.peer.reset();
  Broadcast("event.game.playerDisconnected", {{"id", fighter.id}});
}

void Battle::Leave(Fighter& fighter) {
  PushToPeople({{"leavePlayers", Json::Array{fighter.id}}});
  realm.Push(fighter.id, "crud_battle_record", {{"delete", fighter.recordId}});
  Remove(fighter);
  const bool deserted = std::ranges::none_of(fighters, [](const Fighter& one) { return one.person && !one.left; });
  // A tournament battle plays on without people, and so still reaches Finish and its onEnd at the
  // set time.
  if (deserted && !IsTournament()) Close();
}

bool Battle::HasWon(const Fighter& fighter) const {
  // A tie between teams is a win for neither. Without teams it is a win for all who share the
  // lead: at 12, 12 and 9 points both with 12 win, but nobody wins with 0. Teams must be numbered
  // 0 and 1.
  if (HasTeams()) return TeamScore(fighter.team) > TeamScore(1 - fighter.team);
  const auto isAhead = [&](const Fighter& other) { return !other.left && other.outcome.rp > fighter.outcome.rp; };
  return fighter.outcome.rp > 0 && std::ranges::none_of(fighters, isAhead);
}

void Battle::Reward(Fighter& fighter) {
  Outcome& outcome = fighter.outcome;
  outcome.win = HasWon(fighter);
  // A win counts as 1 in these sums, a loss as 0. With 35 points, a win and a bonus of 10 percent,
  // 10 + 35 + 40 = 85 becomes 93.
  outcome.repPoints =
      WithBonus(kRepPointsForPlaying + outcome.rp + outcome.win * kRepPointsForWinning, fighter.values.bonusRp);
  outcome.gold = WithBonus(kGoldForPlaying + outcome.kills * kGoldPerKill + outcome.win * kGoldForWinning,
                           fighter.values.bonusGoldFactor);
  // Added, not assigned, because crystals from pickups are already in the outcome.
  outcome.crystals += outcome.win * kCrystalsForWinning;
}

void Battle::Finish() {
  Json::Array records;
  for (const Fighter& fighter : fighters) {
    if (!fighter.left) records.push_back(fighter.Record(realm));
  }
  for (Fighter& fighter : fighters) {
    if (!fighter.person || fighter.left) continue;
    // Reward runs before the event that quotes its figures. A person who never got ready is told
    // of the end, but is neither rewarded nor settled.
    if (fighter.ready) Reward(fighter);
    const Outcome& outcome = fighter.outcome;
    const Json reward = {{"repPoints", outcome.repPoints}, {"gold", outcome.gold}, {"crystals", outcome.crystals}};
    if (fighter.peer) {
      fighter.peer->SendEvent("event.game.endGame", {{"players", records}, {"reward", reward}, {"win", outcome.win}});
    }
    if (!fighter.ready) continue;
    Settle(realm, *fighter.person, location,
           {static_cast<int64_t>(startedAt), location.name, Encode(type).AsText(), outcome.kills, outcome.deaths,
            outcome.repPoints, outcome.win},
           outcome);
  }
  Close();
}

void Battle::Expire() {
  PushToPeople({{"battleState", "expired"}});
  for (const Fighter& fighter : fighters) {
    if (!fighter.peer) continue;
    realm.Dismiss(fighter.peer, "connection_error", Refusal(ErrorCode::NotFound, "The battle has expired.").ToJson());
  }
  Close();
}

void Battle::Close() {
  // Erasing the battle from the realm may drop its last owner, while onEnd still needs it. The
  // phase changes first, so that timers firing from now on do nothing.
  const auto keepAlive = shared_from_this();
  phase = Phase::Ended;
  for (const Fighter& fighter : fighters) {
    if (fighter.person && !fighter.left) RemoveFromLobby(fighter);
  }
  realm.battles.erase(uuid);
  if (onEnd) onEnd(*this);
}

}  // namespace tarvil::standin
