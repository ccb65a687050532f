#include "standin/standin_test.h"

namespace tarvil::standin {
namespace {

class Battles : public StandinTest {
 protected:
  // The order is fixed: the request creates the battle, JoinBattle opens the second connection to
  // it, and game.ready reports that the scene is loaded. The caller keeps the returned client for
  // as long as the player is to stay connected.
  TestClient Fight(TestClient& lobby, const char* type = "solo") {
    lobby.Do("battle.request", {{"battleType", type}, {"location", "warehouse"}});
    TestClient game = JoinBattle(lobby);
    game.Do("game.ready");
    return game;
  }

  /// A fighter's stat, as the status and the updates since have left it.
  static Json StatOf(const TestClient& game, const Json& id, std::string_view name) {
    // Starts from the value in the last status and lets matching updates replace it in order, so
    // the latest wins. A stat at 100 in the status with updates to 70 and then 40 yields 40, and
    // an update to null yields null.
    Json value = StatIn(FighterOf(game, id)["statsGame"], name);
    for (const Json& update : game.Events("event.game.updatePlayerStatus")) {
      for (const Json& stat : update["updateStatsPlayer"].Items()) {
        if (update["id"] == id && stat["stat"].AsText() == name) value = stat["value"];
      }
    }
    return value;
  }

  // Searches the last status; an id that is not in it gives null.
  static Json FighterOf(const TestClient& game, const Json& id) {
    const Json status = game.Last("event.game.status");
    for (const Json& fighter : status["players"].Items()) {
      if (fighter["id"] == id) return fighter;
    }
    return nullptr;
  }

  /// The id of a living opponent, or null.
  static Json Enemy(const TestClient& game) {
    const Json status = game.Last("event.game.status");
    // Matches any battle type that ends in "solo", not just the plain one. There everyone but
    // oneself is an opponent; in other types fighters of the own team are passed over.
    const bool teams = !status["battleType"].AsText().ends_with("solo");
    const Json ownTeam = FighterOf(game, status["yourUUID"])["team"];
    for (const Json& fighter : status["players"].Items()) {
      const bool isOpponent = teams ? fighter["team"] != ownTeam : fighter["id"] != status["yourUUID"];
      // A fighter must be known to be alive: a stat that is null does not equal false, so he is
      // not chosen.
      if (isOpponent && StatOf(game, fighter["id"], "isDied") == Json(false)) return fighter["id"];
    }
    return nullptr;
  }

  // The client itself reports whether the shot hit and whether it was a headshot, so a test
  // decides the outcome and the server works out the damage.
  static void Shoot(TestClient& game, const Json& victim, bool headshot) {
    game.Do("game.playerShot", {{"damagePlayerId", victim}, {"isHit", true}, {"isHeadshot", headshot}});
  }

  /// Plays to the end, landing a shot every so many seconds.
  Json PlayOut(TestClient& game, double secondsPerHit, bool headshots) {
    // The limit of 100 shots ends the loop even if the battle does not finish. When no opponent is
    // alive, Enemy gives null and the shot names nobody, but time still passes until someone
    // returns.
    for (int shots = 0; shots < 100 && game.Events("event.game.endGame").empty(); ++shots) {
      Shoot(game, Enemy(game), headshots);
      Pass(secondsPerHit);
    }
    return game.Last("event.game.endGame");
  }
};

TEST_F(Battles, ASoloBattleRunsFromRequestToRewards) {
  TestClient ann = Enter("Ann");
  EXPECT_EQ(ann.ErrorOf("battle.request", {{"battleType", "solo"}, {"location", "summit"}}), 112);
  EXPECT_EQ(ann.ErrorOf("battle.request", {{"battleType", "clan"}, {"location", "warehouse"}}), 103);
  ann.Do("inventory.armor.addon.buy", {{"name", "plate"}});
  ann.Do("inventory.armor.addon.install", {{"itemName", "scout"}, {"addonName", "plate"}});
  ann.Do("battle.request", {{"battleType", "solo"}, {"location", "warehouse"}});
  TestClient game = JoinBattle(ann);
  EXPECT_EQ(StatOf(game, ann.Uuid(), "maxHP"), Json(130));
  Pass(30);
  EXPECT_EQ(game.inbox->frames.size(), 1u) << "nothing may happen while the scene loads";

  game.Do("game.ready");
  EXPECT_EQ(game.Last("event.game.started")["finishedVia"], Json(120));
  const Json bot = Enemy(game);
  Shoot(game, bot, false);
  EXPECT_EQ(StatOf(game, bot, "currentHp"), Json(40));
  Shoot(game, bot, true);
  EXPECT_EQ(game.Last("event.game.kill"), (Json{{"killerId", ann.Uuid()}, {"targetId", bot}, {"type", "headshot"}}));
  // The bot is already dead. The rp is read only after this third shot, so points given for
  // shooting a dead fighter would push it past 15.
  Shoot(game, bot, true);
  EXPECT_EQ(StatOf(game, ann.Uuid(), "rp"), Json(15));
  Pass(5);
  EXPECT_EQ(game.Last("event.game.resurrection")["playerId"], bot);
  EXPECT_NE(game.Last("event.game.resurrection")["spawnPoint"], FighterOf(game, bot)["spawnPoint"]);

  // Read before the battle ends, so that the difference afterwards is the battle's own gold plus
  // the 300 of the task: from 1000 with a reward of 50 the balance must be 1350.
  const int64_t goldBefore = ann.Stat("money").AsInteger();
  const Json end = PlayOut(game, 4, true);
  const int kTaskGold = 300;
  EXPECT_EQ(end["win"], Json(true));
  EXPECT_EQ(ann.Stat("money"), Json(goldBefore + end["reward"]["gold"].AsInteger() + kTaskGold));
  EXPECT_EQ(ann.Stat("totalRepPoints"), end["reward"]["repPoints"]);
  EXPECT_EQ(First(ann.Last("event.rewards_update")["add"])["source"], Json("rank_up"));
  EXPECT_EQ(ann.Last("crud_user_armor_addon_installed")["update"]["remainCount"], Json(2));
  EXPECT_EQ(ann.Last("crud_battle")["update"]["done"], Json(true));
  EXPECT_TRUE(ann.Last("crud_battle_record").Has("delete"));
  ann.Do("achievement.take", {{"name", "win_battles"}});
  EXPECT_EQ(ann.ErrorOf("achievement.take", {{"name", "win_battles"}}), 103);
  game.Do("game.leave");
}

// Compares eight battles with a hit each minute and eight with a hit every six seconds. A solo
// battle lasts 120 seconds, so that is about two hits against about twenty. The expectations are
// bounds, not exact figures, and the last allows four deaths a battle on average.
TEST_F(Battles, BotsAreDangerousButLoseToASteadyShot) {
  TestClient ann = Enter("Ann");
  const auto play = [&](double secondsPerHit) {
    std::pair<int, int64_t> winsAndDeaths;
    for (int round = 0; round < 8; ++round) {
      TestClient game = Fight(ann);
      winsAndDeaths.first += PlayOut(game, secondsPerHit, false)["win"].AsBool();
      winsAndDeaths.second += StatOf(game, ann.Uuid(), "totalDeath").AsInteger();
    }
    return winsAndDeaths;
  };
  const auto [idleWins, idleDeaths] = play(60);
  const auto [steadyWins, steadyDeaths] = play(6);
  EXPECT_EQ(idleWins, 0);
  EXPECT_GE(idleDeaths, 4);
  EXPECT_GE(steadyWins, 6);
  EXPECT_LE(steadyDeaths, 8 * 4);
}

TEST_F(Battles, BotsHoldOrMissTheirFireWhenTold) {
  struct Case {
    const char* order;
    bool shots;
  };
  TestClient ann = Enter("Ann");
  for (const Case& one : {Case{"holdFire", false}, Case{"missFire", true}}) {
    SCOPED_TRACE(one.order);
    server->Control({{one.order, true}});
    TestClient game = Fight(ann);
    Pass(60);
    const std::vector<Json> shots = game.Events("event.game.playerShot");
    // Tells the two orders apart: holdFire must leave no shots, missFire must leave some. The next
    // check alone could not, since none_of is also true for an empty list.
    EXPECT_EQ(!shots.empty(), one.shots);
    EXPECT_TRUE(std::ranges::none_of(shots, [](const Json& shot) { return shot["isHit"].AsBool(); }));
    EXPECT_TRUE(game.Events("event.game.kill").empty());
    EXPECT_EQ(StatOf(game, ann.Uuid(), "currentHp"), StatOf(game, ann.Uuid(), "maxHP"));
    game.Do("game.leave");
    // The server is shared by both rounds, so the order is withdrawn; otherwise bots would still
    // hold their fire when missFire is tried.
    server->Control({{one.order, false}});
  }
}

TEST_F(Battles, BoostersPickupsAndPaidRespawn) {
  TestClient ann = Enter("Ann");
  TestClient game = Fight(ann);
  const Json me = ann.Uuid();
  game.Do("game.useBonus", {{"bonus", "medKit"}});
  EXPECT_TRUE(game.Events("event.game.bonus.used").empty()) << "nothing to heal";
  game.Do("game.useBonus", {{"bonus", "oneShot"}});
  EXPECT_EQ(StatOf(game, me, "oneShot"), Json(true));
  // An ordinary hit, which would not kill at full health by itself, must do so once while oneShot
  // is on. The stat then goes back to false.
  Shoot(game, Enemy(game), false);
  EXPECT_EQ(StatOf(game, me, "totalKill"), Json(1));
  EXPECT_EQ(StatOf(game, me, "oneShot"), Json(false));
  EXPECT_EQ(ann.Stat("bonuses")["list"].Items().back(), Json::Parse(R"({"bonus":"oneShot","remainCount":2})"));

  game.Do("game.useBonus", {{"bonus", "hint"}});
  EXPECT_EQ(StatOf(game, me, "hint"), Json(15));
  Pass(15);
  EXPECT_TRUE(StatOf(game, me, "hint").IsNull());

  const Json shot = {{"bonusId", game.Last("event.game.bonus.spawn")["id"]}, {"isHit", true}};
  game.Do("game.shootBonus", shot);
  // The same pickup is shot twice, and only the first shot may count.
  game.Do("game.shootBonus", shot);
  EXPECT_EQ(game.Events("event.game.bonus.shot").size(), 1u);

  ann.Do("cheat.kill_self");
  EXPECT_EQ(StatOf(game, me, "countdownDiedTimer"), Json(5));
  // No time passes before this request, so the fighter is back before his five-second countdown
  // has run, and the crystals are checked for the price.
  game.Do("game.resurrection");
  EXPECT_EQ(StatOf(game, me, "isDied"), Json(false));
  EXPECT_EQ(ann.Stat("crystals"), Json(299));
}

TEST_F(Battles, TwoPeopleMeetReconnectAndLeave) {
  TestClient ann = Enter("Ann"), bob = Enter("Bob");
  TestClient annGame = Fight(ann, "team"), bobGame = Fight(bob, "team");
  EXPECT_EQ(annGame.Last("event.game.playerConnected")["id"], Json(bob.Uuid()));
  const Json status = bobGame.Last("event.game.status");
  EXPECT_EQ(status["players"].Items().size(), 6u);
  // Bob fires at everyone in his own team, himself included, with headshots.
  for (const Json& fighter : status["players"].Items()) {
    if (fighter["team"] == FighterOf(bobGame, bob.Uuid())["team"]) Shoot(bobGame, fighter["id"], true);
  }
  EXPECT_TRUE(bobGame.Events("event.game.kill").empty()) << "friendly fire";

  Shoot(bobGame, ann.Uuid(), true);
  annGame.Disconnect();
  // A new connection starts with an empty inbox, so the server has to tell ann again that she is
  // dead.
  const TestClient annAgain = JoinBattle(ann);
  EXPECT_EQ(StatIn(annAgain.Last("event.game.updatePlayerStatus")["updateStatsPlayer"], "isDied"), Json(true));

  // Kept before bob leaves, so that the old address can be tried afterwards. It must then answer
  // with connection_error and close.
  const std::string bobUrl = bob.Last("crud_battle_record")["create"]["connectUrl"].AsText();
  bobGame.Do("game.leave");
  EXPECT_EQ(bob.Last("crud_battle")["update"]["leavePlayers"], Json(Json::Array{bob.Uuid()}));
  EXPECT_EQ(annAgain.Last("event.game.playerDisconnected")["id"], Json(bob.Uuid()));
  const TestClient stale(*server, bobUrl);
  Pass(1);
  EXPECT_TRUE(stale.Last("connection_error").IsObject());
  EXPECT_TRUE(stale.inbox->closed);
}

TEST_F(Battles, ATournamentIsWonOverTwoTours) {
  for (const std::string kind : {"solo", "group"}) {
    SCOPED_TRACE(kind);
    TestClient ann = Enter("Ann");
    if (kind == "group") {
      ann.Do("group.create");
      ann.Do("group.invites.group.send", {{"userUUID", UuidOf(ann, "Pebble")}});
      Pass(2);
    }
    const std::string table = "crud_" + kind + "_tournament";
    // Bob's login brings the full table; its last entry is the tournament used here.
    const Json open = Enter("Bob").Last(table)["list"].Items().back();
    ann.Do("tournament.register_" + kind, {{"tournamentId", open["id"]}});
    EXPECT_EQ(ann.ErrorOf("tournament.register_" + kind, {{"tournamentId", open["id"]}}), 103);
    // The start is given as seconds from now, and one more second carries the clock past it.
    Pass(open["startDate"]["via"].AsNumber() + 1);

    for (int tour = 1; tour <= 2; ++tour) {
      EXPECT_EQ(ann.Last("crud_battle")["create"]["battleState"], Json("waiting"));
      // Each tour's battle is created as waiting and becomes active at the tour's own start, so
      // joining comes after this wait. Winning both tours gives position 1.
      Pass(ann.Last(table + "_tour")["create"]["startDate"]["via"].AsNumber());
      EXPECT_EQ(ann.Last("crud_battle")["update"]["battleState"], Json("active"));
      TestClient game = JoinBattle(ann);
      game.Do("game.ready");
      EXPECT_EQ(PlayOut(game, 4, true)["win"], Json(true));
    }
    const Json result = ann.Last(kind + "_tournament_result");
    EXPECT_EQ(result["position"], Json(1));
    EXPECT_EQ(ann.Do("reward.accept", {{"id", result["reward"]["id"]}})["type"], Json("crystals"));

    // Whoever comes back later still hears how it ended, and his own place in it.
    ann.Disconnect();
    const Json previous = Enter("Ann").Last(kind + "_tournament_previous_result");
    EXPECT_EQ(previous["position"], Json(1));
    // The first client's inbox can still be read after it disconnects, which allows the winner to
    // be compared across the two sessions. Bob took no part, so his result has no position.
    EXPECT_EQ(previous["winner"], ann.Last(kind + "_tournament_previous_result")["winner"]);
    EXPECT_FALSE(Enter("Bob").Last(kind + "_tournament_previous_result").Has("position"));
  }
}

TEST_F(Battles, TheWeeksScoresEarnPrizesAndStartAfresh) {
  TestClient ann = Enter("Ann");
  TestClient game = Fight(ann);
  const Json points = PlayOut(game, 4, true)["reward"]["repPoints"];
  ann.Disconnect();
  // The clock is moved while ann is offline, and the restart follows, so the server comes up in
  // the next week. The points just earned must then stand under the previous week, with 0 for the
  // current one.
  now += 7 * kSecondsPerDay;
  Restart();

  TestClient later = Enter("Ann");
  EXPECT_EQ(later.Last("event.rewards_list")["list"].Items().at(1)["source"], Json("top_week_solo"));
  EXPECT_EQ(First(later.Do("rating.solo.week_prev", {{"name", "Ann"}})["list"])["rp"], points);
  EXPECT_EQ(First(later.Do("rating.solo.week_current", {{"name", "Ann"}})["list"])["rp"], Json(0));
  EXPECT_EQ(later.Last("event.daily.login_reward")["day"], Json(1));
}

}  // namespace
}  // namespace tarvil::standin
