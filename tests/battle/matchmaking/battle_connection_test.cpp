/*
 * Checks the timing of two things around a battle: how the client tells the server that its player
 * is ready, and how it behaves when the game connection drops or slows. Time moves only through
 * the steps, so the waits in a test add up and are chosen just before and just after a limit. The
 * scripted servers record the requests and connects that the tests count.
 */
#include "battle/battle_scene_test.h"
#include "battle/matchmaking/start_game_manager.h"

namespace tarvil::battle {
namespace {

using Readiness = BattleSceneTest;

TEST_F(Readiness, TheCountdownLastsThreeSecondsAndStaysUntilTheServerAgrees) {
  Enter();
  StepFor(2.5f);
  // A status in the middle of the countdown must neither send the request early nor start the
  // three seconds again: at 3.2 seconds exactly one has gone out.
  SendStatus();
  EXPECT_TRUE(servers.Requests("game.ready").empty());
  StepFor(0.7f);
  EXPECT_EQ(servers.Requests("game.ready").size(), 1u);

  // Another player's readiness doesn't close the countdown, only the player's own does.
  SetStat("isReady", true, "another");
  EXPECT_TRUE(Shows("Preparation"));
  SetStat("isReady", true);
  EXPECT_FALSE(Shows("Preparation"));
}

TEST_F(Readiness, ALongerPreparationLengthensTheCountdown) {
  Push("event.game.status", R"({"preparedVia": 20, "players": [{"id": "me"}]})", kGame);
  Load();
  // The countdown runs from the server's date, so the seconds that loading takes on the clock are gone from it;
  // well past the usual three seconds it is still running, however slow the load.
  StepFor(10.0f);
  EXPECT_TRUE(servers.Requests("game.ready").empty());
  // Adds up to 20.5 seconds, just past the 20 that the status gave.
  StepFor(10.5f);
  EXPECT_EQ(servers.Requests("game.ready").size(), 1u);
}

TEST_F(Readiness, APlayerWhoIsReadySeesNoCountdown) {
  Enter(R"("statsGame": [{"stat": "isReady", "value": true}])");
  EXPECT_FALSE(Shows("Preparation"));
}

TEST_F(Readiness, WithoutACountdownEachStatusIsAnsweredUntilThePlayerIsReady) {
  // The manager stands alone here, with no countdown to wait for, so both statuses are answered at
  // once. After isReady the start of the battle adds no third request.
  Spawn<GameManager>();
  SendStatus();
  SendStatus();
  SetStat("isReady", true);
  Push("event.game.started", "{}", kGame);
  EXPECT_EQ(servers.Requests("game.ready").size(), 2u);
}

class BattleConnection : public BattleSceneTest {
 protected:
  // Leaves out the first connect, which is no reconnect, so it needs at least one connect before
  // it is called.
  size_t Reconnects() const { return servers.Connects().size() - 1; }

  void SetPing(int32_t millis) {
    Network().GetPingToServerProp(kGame).Set(millis);
    Step();
  }
};

TEST_F(BattleConnection, RetriesEveryTwoSecondsAndOffersTheWayOutAfterTwenty) {
  Enter();
  servers.refusesConnections = true;
  Drop(kGame);
  EXPECT_EQ(Reconnects(), 1u);
  EXPECT_TRUE(Shows("BadConnection"));
  // The first attempt came with the drop and the next follow at 2 and 4 seconds, which makes
  // three.
  StepFor(5);
  EXPECT_EQ(Reconnects(), 3u);
  // Stands at 19 seconds, still short of the limit, and the next step reaches 20.5.
  StepFor(14);
  EXPECT_FALSE(Shows("ConnectionLost"));
  StepFor(1.5f);
  EXPECT_TRUE(Shows("ConnectionLost"));

  servers.refusesConnections = false;
  // Longer than the two seconds between attempts, so one of them surely meets the server that
  // accepts again.
  StepFor(2.5f);
  EXPECT_FALSE(Shows("BadConnection"));
  EXPECT_FALSE(Shows("ConnectionLost"));
}

TEST_F(BattleConnection, AHighPingWarnsAndThenForcesAReconnect) {
  Enter();
  SetPing(500);
  EXPECT_FALSE(Shows("BadConnection"));
  // 3000 is the last value that only warns. One millisecond more gives the connection up.
  SetPing(3000);
  EXPECT_TRUE(Shows("BadConnection"));
  EXPECT_TRUE(Network().IsConnectToServer(kGame));
  SetPing(3001);
  Settle();
  EXPECT_EQ(Reconnects(), 1u);
}

TEST_F(BattleConnection, ARefusalEndsReconnectingAndOffersTheWayOut) {
  Enter();
  // The refusal comes before the drop, and it must suppress even the immediate first attempt.
  Push("connection_error", R"({"code": 102})", kGame);
  Drop(kGame);
  EXPECT_TRUE(Shows("ConnectionLost"));
  EXPECT_EQ(Reconnects(), 0u);
}

TEST_F(BattleConnection, ADropWhileTheSceneLoadsEndsInTheWayOut) {
  SendStatus();
  // Nothing of the scene exists yet to notice the drop, so it has to find the lost connection when
  // it loads.
  Drop(kGame);
  Load();
  StepFor(20.5f);
  EXPECT_TRUE(Shows("ConnectionLost"));
}

TEST_F(BattleConnection, ADropAfterTheEndGoesUnnoticed) {
  Enter();
  Push("event.game.endGame", "{}", kGame);
  Drop(kGame);
  EXPECT_FALSE(Shows("BadConnection"));
  EXPECT_EQ(Reconnects(), 0u);
}

}  // namespace
}  // namespace tarvil::battle
