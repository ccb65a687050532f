#include <random>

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

  int health = 100;
  int deaths = 0;
  bool ended = false;
  bool win = false;

 private:
  void Read(const Json& frame) {
    const std::string name = frame["name"].TextOr("");
    const Json& data = frame["data"];
    if (name == "event.game.playerShot" && data["damagePlayerId"] == Json(me)) {
      health = static_cast<int>(data["currentAffterDamageHP"].AsInteger());
    } else if (name == "event.game.endGame") {
      win = data["win"].AsBool();
      ended = true;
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

class BotStrength : public StandinTest {
 protected:
  struct Fight {
    /// 0 for one who has died by then.
    int healthAfter30Seconds = -1;
    int deaths = 0;
    bool win = false;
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
    return fight;
  }

  /// A world with nobody but its residents, so that saving it costs little.
  void Fresh(uint32_t seed) {
    server.reset();
    std::filesystem::remove_all(folder / "data");
    Restart(seed);
  }

  /// A new player who has reached this rank.
  TestClient Newly(const std::string& nickname, int rank) {
    TestClient lobby = Enter(nickname);
    lobby.Do("cheat.reppoints.set", {{"value", kRankPoints.at(rank)}});
    return lobby;
  }

  static constexpr std::array<int64_t, 11> kRankPoints = {0, 0, 120, 310, 590, 970, 1470, 2080, 2830, 3720, 4740};
};

/// What a player of one rank meets on one location, with the bounds that the stand-in's README gives.
struct Difficulty {
  const char* location;
  int rank;
  /// The mean over seeds, for one who stands in the open.
  int leastHealthAfter30Seconds;
  int mostHealthAfter30Seconds;
  /// The share of the battles won by one who shoots back.
  double leastWins;
  double mostWins;
};

void PrintTo(const Difficulty& difficulty, std::ostream* out) {
  *out << difficulty.location << " at rank " << difficulty.rank;
}

class BotStrengths : public BotStrength, public testing::WithParamInterface<Difficulty> {};

constexpr uint32_t kSeeds = 10;
constexpr int kFirstBattles = 3;

TEST_P(BotStrengths, FollowTheLocationAndTheRank) {
  const Difficulty& one = GetParam();
  int health = 0;
  int wins = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Fresh(seed);
    TestClient still = Newly("Still", one.rank);
    const Fight standing = Play(still, one.location, false, seed);
    health += standing.healthAfter30Seconds;
    EXPECT_FALSE(standing.win) << "one who only stands in the open never wins";
    // A player's first battles: each one won may raise his rank, and the bots with it.
    TestClient shooter = Newly("Shooter", one.rank);
    int won = 0;
    for (int battle = 0; battle < kFirstBattles; ++battle) won += Play(shooter, one.location, true, seed + battle).win;
    if (one.rank == 1) EXPECT_GT(won, 0) << "a newcomer wins one of his first battles";
    wins += won;
  }
  const double meanHealth = static_cast<double>(health) / kSeeds;
  EXPECT_GE(meanHealth, one.leastHealthAfter30Seconds);
  EXPECT_LE(meanHealth, one.mostHealthAfter30Seconds);
  const double shareWon = static_cast<double>(wins) / (kSeeds * kFirstBattles);
  EXPECT_GE(shareWon, one.leastWins);
  EXPECT_LE(shareWon, one.mostWins);
}

INSTANTIATE_TEST_SUITE_P(Locations, BotStrengths,
                         testing::Values(Difficulty{"warehouse", 1, 60, 100, 0.34, 0.8},
                                         Difficulty{"warehouse", 10, 25, 70, 0, 0.35},
                                         Difficulty{"canyon", 3, 20, 60, 0, 0.25},
                                         Difficulty{"summit", 6, 0, 50, 0, 0.25}));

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
