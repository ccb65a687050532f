#include <iostream>
#include <random>

#include "standin/model/world.h"
#include "standin/standin_test.h"

namespace tarvil::standin {
namespace {

constexpr double kStep = 0.25;
/// A newcomer has yet to learn where to look, and the scope sways in his hands.
constexpr double kSecondsToFindATarget[] = {6, 10};
constexpr double kHitChance = 0.5;

/// A person who plays as new players do: he takes a few seconds to find someone, then hits about every other shot.
/// One who does not shoot stands in the open and waits.
class Newcomer {
 public:
  Newcomer(TestClient& game, uint32_t seed, bool shoots) : game(game), dice(seed), shoots(shoots) {
    const Json status = game.Last("event.game.status");
    me = status["yourUUID"].AsText();
    for (const Json& fighter : status["players"].Items()) {
      if (fighter["id"].AsText() != me) alive[fighter["id"].AsText()] = true;
      if (fighter["id"].AsText() == me) health = static_cast<int>(StatIn(fighter["statsGame"], "maxHP").AsInteger());
    }
  }

  /// Takes in what happened since the last call, and shoots when it is time.
  void Act(double now) {
    for (; seen < game.inbox->frames.size(); ++seen) Read(game.inbox->frames[seen]);
    if (!shoots || health == 0) return;
    if (target.empty() || !alive[target]) return Find(now);
    if (now < nextShotAt) return;
    const bool hits = std::bernoulli_distribution(kHitChance)(dice);
    game.Do("game.playerShot", {{"damagePlayerId", target}, {"isHit", hits}, {"isHeadshot", false}});
    // The recoil throws him off, and he looks for the figure again.
    nextShotAt = now + std::uniform_real_distribution(kSecondsToFindATarget[0], kSecondsToFindATarget[1])(dice);
  }

  int health = 0;
  int deaths = 0;
  bool ended = false;
  bool win = false;
  int points = 0;
  /// The most battle points of any other.
  int bestOthersPoints = 0;
  int gold = 0;

 private:
  void Read(const Json& frame) {
    const std::string name = frame["name"].TextOr("");
    const Json& data = frame["data"];
    if (name == "event.game.playerShot" && data["damagePlayerId"] == Json(me)) {
      health = static_cast<int>(data["currentAffterDamageHP"].AsInteger());
    } else if (name == "event.game.endGame") {
      win = data["win"].AsBool();
      gold = static_cast<int>(data["reward"]["gold"].AsInteger());
      ended = true;
      for (const Json& fighter : data["players"].Items()) {
        const int rp = static_cast<int>(StatIn(fighter["statsGame"], "rp").AsInteger());
        if (fighter["id"] == Json(me))
          points = rp;
        else
          bestOthersPoints = std::max(bestOthersPoints, rp);
      }
    } else if (name == "event.game.kill") {
      if (data["targetId"] == Json(me)) ++deaths;
      alive[data["targetId"].AsText()] = false;
    } else if (name == "event.game.resurrection") {
      if (data["playerId"] == Json(me)) health = static_cast<int>(data["currentHP"].AsInteger());
      alive[data["playerId"].AsText()] = true;
    }
  }

  void Find(double now) {
    std::vector<std::string> living;
    for (const auto& [id, isAlive] : alive) {
      if (isAlive && id != me) living.push_back(id);
    }
    if (living.empty()) return;
    target = living.at(std::uniform_int_distribution<size_t>(0, living.size() - 1)(dice));
    nextShotAt = now + std::uniform_real_distribution(kSecondsToFindATarget[0], kSecondsToFindATarget[1])(dice);
  }

  TestClient& game;
  std::mt19937 dice;
  const bool shoots;
  std::string me;
  std::map<std::string, bool> alive;
  std::string target;
  double nextShotAt = 0;
  size_t seen = 0;
};

/// What a player wears: the rifle and armour in use, and the levels of the armour's parts.
struct Kit {
  const char* name;
  const char* rifle;
  const char* armor;
  std::vector<std::pair<const char*, int>> armorParts;
};

const Kit kFirstKit{"first kit", "svk", "scout", {}};
/// What the gold of a newcomer's first hour of warehouse battles buys, about 12,400 with what he started with: the
/// best rifle that his rank then allows, the second armour, and the vest parts that arrive within the hour (11,540).
const Kit kFirstHourKit{"first hour's kit", "harrier", "ranger", {{"vest", 4}}};
/// Three hours of canyon battles later he can afford the next rifle (14,000).
const Kit kFirstHoursKit{"first four hours' kit", "tundra", "ranger", {{"vest", 4}}};

class BotStrength : public StandinTest {
 protected:
  struct Fight {
    /// 0 for one who has died by then.
    int healthAfter30Seconds = -1;
    int deaths = 0;
    bool win = false;
    int points = 0;
    int bestOthersPoints = 0;
    int gold = 0;
  };

  /// Plays one free-for-all on the server's clock, to its end or for as long as `seconds` say.
  Fight Play(TestClient& lobby, const std::string& location, bool shoots, uint32_t seed,
             double seconds = std::numeric_limits<double>::infinity()) {
    lobby.Do("battle.request", {{"battleType", "solo"}, {"location", location}});
    TestClient game = JoinBattle(lobby);
    game.Do("game.ready");
    Newcomer person(game, seed, shoots);
    Fight fight;
    for (double played = 0; !person.ended && played < seconds; played += kStep) {
      person.Act(now);
      if (played >= 30 && fight.healthAfter30Seconds < 0) {
        fight.healthAfter30Seconds = person.deaths > 0 ? 0 : person.health;
      }
      Pass(kStep);
    }
    if (!person.ended) game.Do("game.leave");
    fight.deaths = person.deaths;
    fight.win = person.win;
    fight.points = person.points;
    fight.bestOthersPoints = person.bestOthersPoints;
    fight.gold = person.gold;
    return fight;
  }

  /// A world with nobody but its residents, so that saving it costs little.
  void Fresh(uint32_t seed) {
    server.reset();
    std::filesystem::remove_all(folder / "data");
    Restart(seed);
  }

  /// A new player who has reached this rank, and bought the kit in the shop.
  TestClient Newly(const std::string& nickname, int rank, const Kit& kit = kFirstKit) {
    TestClient lobby = Enter(nickname);
    lobby.Do("cheat.reppoints.set", {{"value", world.rules.rankPoints.at(rank)}});
    lobby.Do("cheat.money.set", {{"value", kGoldForAnyKit}});
    Wear(lobby, "rifle", kit.rifle);
    Wear(lobby, "armor", kit.armor);
    for (const auto& [part, levels] : kit.armorParts) {
      const Json order = {{"itemName", kit.armor}, {"componentName", part}};
      for (int level = 0; level < levels; ++level) {
        lobby.Do("inventory.armor.component.buy", order);
        lobby.Do("inventory.armor.component.buyout", order);
        lobby.Do("inventory.armor.component.install", order);
      }
    }
    return lobby;
  }

  /// The rank at which a location opens.
  int OpeningRank(const std::string& location) const {
    const auto found = std::ranges::find(world.rules.locations, location, &Location::name);
    EXPECT_NE(found, world.rules.locations.end()) << location;
    return found == world.rules.locations.end() ? 1 : found->OpeningRank();
  }

  const World world = World::Load(ProgramFolder() / "standin-world");

 private:
  static constexpr int64_t kGoldForAnyKit = 100'000;

  static void Wear(TestClient& lobby, const std::string& kind, const std::string& name) {
    const std::string prefix = "inventory." + kind;
    if (lobby.Send(prefix + ".set_active", {{"name", name}}).Has("error")) {
      lobby.Do(prefix + ".buy", {{"name", name}});
      lobby.Do(prefix + ".set_active", {{"name", name}});
    }
  }
};

/// What a player of one rank and kit meets on one location, with the bounds that the stand-in's README gives.
struct Difficulty {
  const char* location;
  /// 0 for the rank at which the location opens.
  int rank;
  const Kit* kit;
  /// The mean over seeds, for one who stands in the open.
  int leastHealthAfter30Seconds;
  int mostHealthAfter30Seconds;
  /// The share of the battles won by one who shoots back.
  double leastWins;
  double mostWins;
};

void PrintTo(const Difficulty& difficulty, std::ostream* out) {
  *out << difficulty.location << " at ";
  if (difficulty.rank == 0) {
    *out << "its opening rank";
  } else {
    *out << "rank " << difficulty.rank;
  }
  *out << " with the " << difficulty.kit->name;
}

class BotStrengths : public BotStrength, public testing::WithParamInterface<Difficulty> {};

/// Enough that a change elsewhere in the server, which deals the dice differently, does not move a share across its
/// bounds.
constexpr uint32_t kSeeds = 20;
constexpr int kFirstBattles = 3;
/// Where a location opens, one who has bought what his gold allows by then wins at least one battle in four, and one
/// who still has the first kit at least one in six; the bought kit clearly wins more.
constexpr double kLeastWinsWhereItOpens = 0.25;
constexpr double kLeastWinsWithTheFirstKit = 1.0 / 6;

const Difficulty kDifficulties[] = {
    {"warehouse", 0, &kFirstKit, 60, 100, 0.6, 0.8},
    {"warehouse", 10, &kFirstKit, 25, 70, 0, 0.35},
    {"canyon", 0, &kFirstKit, 20, 100, kLeastWinsWithTheFirstKit, 0.45},
    {"canyon", 0, &kFirstHourKit, 20, 100, 0.55, 0.85},
    {"summit", 0, &kFirstKit, 20, 100, kLeastWinsWithTheFirstKit, 0.45},
    {"summit", 0, &kFirstHoursKit, 20, 100, 0.55, 1},
};

TEST_P(BotStrengths, FollowTheLocationTheRankAndTheKit) {
  const Difficulty& one = GetParam();
  const int rank = one.rank > 0 ? one.rank : OpeningRank(one.location);
  int health = 0;
  int wins = 0;
  Fight sum;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Fresh(seed);
    TestClient still = Newly("Still", rank, *one.kit);
    const Fight standing = Play(still, one.location, false, seed);
    health += standing.healthAfter30Seconds;
    EXPECT_FALSE(standing.win) << "one who only stands in the open never wins";
    // A player's first battles: each one won may raise his rank, and the bots with it.
    TestClient shooter = Newly("Shooter", rank, *one.kit);
    int won = 0;
    for (int battle = 0; battle < kFirstBattles; ++battle) {
      const Fight fight = Play(shooter, one.location, true, seed + battle);
      won += fight.win;
      sum.points += fight.points;
      sum.bestOthersPoints += fight.bestOthersPoints;
      sum.gold += fight.gold;
    }
    if (rank == 1) EXPECT_GT(won, 0) << "a newcomer wins one of his first battles";
    wins += won;
  }
  const double meanHealth = static_cast<double>(health) / kSeeds;
  const double shareWon = static_cast<double>(wins) / (kSeeds * kFirstBattles);
  const auto perBattle = [](int total) { return static_cast<double>(total) / (kSeeds * kFirstBattles); };
  // A row of the stand-in README's table, measured afresh at each run.
  std::cout << fmt::format("| {}, {}, {} | {:.0f} | {:.0f} % | {:.0f} against {:.0f} | {:.0f} |\n", one.location, rank,
                           one.kit->name, meanHealth, shareWon * 100, perBattle(sum.points),
                           perBattle(sum.bestOthersPoints), perBattle(sum.gold));
  EXPECT_GE(meanHealth, one.leastHealthAfter30Seconds);
  EXPECT_LE(meanHealth, one.mostHealthAfter30Seconds);
  EXPECT_GE(shareWon, one.leastWins);
  EXPECT_LE(shareWon, one.mostWins);
}

INSTANTIATE_TEST_SUITE_P(Locations, BotStrengths, testing::ValuesIn(kDifficulties));

TEST_F(BotStrength, EachLocationIsMeasuredWhereItOpensAndLockedBelowThat) {
  const auto measured = [](const Location& location, const Kit& kit, double leastWins) {
    return std::ranges::any_of(kDifficulties, [&](const Difficulty& one) {
      return one.location == location.name && one.rank == 0 && one.kit == &kit && one.leastWins >= leastWins;
    });
  };
  TestClient newcomer = Enter("Newcomer");
  for (const Location& location : world.rules.locations) {
    SCOPED_TRACE(location.name);
    EXPECT_TRUE(measured(location, kFirstKit, kLeastWinsWithTheFirstKit));
    if (location.OpeningRank() == 1) continue;
    EXPECT_TRUE(measured(location, kFirstHourKit, kLeastWinsWhereItOpens) ||
                measured(location, kFirstHoursKit, kLeastWinsWhereItOpens));
    EXPECT_EQ(newcomer.ErrorOf("battle.request", {{"battleType", "solo"}, {"location", location.name}}), 112);
  }
}

/// The ranks of the others in the battle.
std::vector<int> RanksAround(const TestClient& game) {
  const Json status = game.Last("event.game.status");
  std::vector<int> ranks;
  for (const Json& fighter : status["players"].Items()) {
    if (fighter["id"] != status["yourUUID"]) ranks.push_back(StatIn(fighter["stats"], "rankindex").AsInteger());
  }
  return ranks;
}

std::string BattleOf(const TestClient& lobby) {
  std::string uuid;
  for (const Json& push : lobby.Events("crud_battle")) {
    if (push.Has("create")) uuid = push["create"]["battleUuid"].AsText();
  }
  return uuid;
}

class Pairing : public BotStrength {};

TEST_F(Pairing, MatchmakingSeatsPlayersNearTheirRank) {
  TestClient ann = Newly("Ann", 1);
  ann.Do("battle.request", {{"battleType", "solo"}, {"location", "warehouse"}});
  TestClient annGame = JoinBattle(ann);
  EXPECT_THAT(RanksAround(annGame), testing::Each(testing::Le(2)));

  // Far above her, he gets bots of his own rank; one rank above, she gets Ann.
  TestClient bob = Newly("Bob", 10);
  bob.Do("battle.request", {{"battleType", "solo"}, {"location", "warehouse"}});
  EXPECT_NE(BattleOf(bob), BattleOf(ann));
  EXPECT_THAT(RanksAround(JoinBattle(bob)), testing::Each(testing::AllOf(testing::Ge(9), testing::Le(11))));
  TestClient cid = Newly("Cid", 2);
  cid.Do("battle.request", {{"battleType", "solo"}, {"location", "warehouse"}});
  EXPECT_EQ(BattleOf(cid), BattleOf(ann));
}

TEST_F(Pairing, ATournamentSeatsANewcomerAmongHisRank) {
  TestClient ann = Newly("Ann", 1);
  const Json open = ann.Last("crud_solo_tournament")["list"].Items().back();
  ann.Do("tournament.register_solo", {{"tournamentId", open["id"]}});
  Pass(open["startDate"]["via"].AsNumber() + 1);

  const Json tour = ann.Last("crud_solo_tournament_tour")["create"];
  std::vector<int> ranks;
  for (const Json& match : tour["matches"].Items()) {
    std::vector<int> seated;
    bool hers = false;
    for (const Json& seat : match["participants"].Items()) {
      hers |= seat["user"]["nickname"] == Json("Ann");
      seated.push_back(seat["user"]["rankindex"].AsInteger());
    }
    if (hers) ranks = seated;
  }
  EXPECT_EQ(ranks.size(), 8u);
  EXPECT_THAT(ranks, testing::Each(testing::Le(5))) << "the world has residents of the first ranks";
  TestClient game = JoinBattle(ann);
  EXPECT_THAT(RanksAround(game), testing::Each(testing::Le(5)));
}

}  // namespace
}  // namespace tarvil::standin
