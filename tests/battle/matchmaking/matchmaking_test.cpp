/*
 * Exercises the way from asking for a battle to playing it, against scripted lobby and game
 * servers. A request waits for a row in the battle table, joining turns that row into a record
 * with an address, and the game server's first status completes the join. From then on
 * CurrentGameStatus is kept up to date by the battle's events. The tests hold the running tasks
 * and push rows or statuses in between, so they can see at which step a task ends and what makes
 * it fail.
 */
#include "battle/matchmaking/battle_query_ui.h"
#include "battle/matchmaking/model/battle_service.h"
#include "battle/matchmaking/model/matchmaking_service.h"
#include "core/game_state/game_info.h"
#include "network/protocol/battle_api.h"
#include "network/stats/typed_client_stats.h"
#include "network_support/network_test.h"

namespace tarvil::battle {
namespace {

constexpr ServerType kGame = ServerType::GameServer;

class Matchmaking : public NetworkTest {
 protected:
  Matchmaking() {
    // Set before the services are created. The id decides which player is "me" in a status and
    // whose leaving removes a battle from the table.
    GameInfo::Get().AccountInfo = AccountInfo{.yourUUID = "me"};
    Services::Create<BattleService>();
    service = Services::Create<MatchmakingService>();
    // Accepts the battle requests without any content. The battle itself arrives separately, as a
    // row sent by Offer.
    servers.Reply("battle.request");
    Connect();
  }

  void Offer(const char* uuid, const char* type = "solo", const char* location = "canyon") {
    Push("crud_battle",
         Json{{"create",
               {{"battleUuid", uuid}, {"battleType", type}, {"location", location}, {"battleState", "waiting"}}}});
  }

  // Returns the task after settling but without waiting for its end, since joining stays open
  // until a first status arrives.
  Task<> ConnectTo(const char* uuid) {
    const Task<> task = service->ConnectToBattle(BattleRecordData{.battleUuid = uuid});
    Settle();
    return task;
  }

  Handle<MatchmakingService> service;
};

TEST_F(Matchmaking, ARequestIsAnsweredByTheRowOfItsTypeAndLocation) {
  const auto first = service->RequestBattle("canyon", BattleType::solo);
  const auto second = service->RequestBattle("canyon", BattleType::solo);
  // Each of these rows matches in one respect only, the type or the place, and may not end the
  // wait.
  Offer("elsewhere", "solo", "summit");
  Offer("other type", "team");
  EXPECT_TRUE(first.IsRunning());
  EXPECT_EQ(servers.Requests("battle.request").at(0), Json::Parse(R"({"battleType": "solo", "location": "canyon"})"));

  Offer("b1");
  EXPECT_EQ(first.Result()->battleUuid, "b1");
  // Both waiting requests end with the same row, and the third finds it in the table already and
  // asks no server: the count stays at 2.
  EXPECT_EQ(second.Result(), first.Result());
  EXPECT_EQ(service->RequestBattle("canyon", BattleType::solo).Result(), first.Result());
  Settle();
  EXPECT_EQ(servers.Requests("battle.request").size(), 2u);
}

TEST_F(Matchmaking, ARowTakesUpdatesUntilTheBattleIsDoneOrLeft) {
  Offer("b1");
  Offer("b2");
  Push("crud_battle",
       R"({"update": {"battleUuid": "b1", "finishedVia": 90, "newPlayers": [{"uuid": "a"}, {"uuid": "b"}]}})");
  // An empty state and a false "done" are no news, so the row stays and keeps waiting, while the
  // list of leavers in the same update is still applied.
  Push("crud_battle", R"({"update": {"battleUuid": "b1", "battleState": "", "done": false, "leavePlayers": ["a"]}})");
  const auto row = service->BattleTable().FindByBattleUuid("b1");
  EXPECT_TRUE(row->IsInState(BattleState::waiting));
  EXPECT_EQ(row->finishedVia->via, 90);
  ASSERT_EQ(row->players.Count(), 1);
  EXPECT_EQ(row->players[0]->uuid, "b");

  // A row goes for either of two reasons: the player himself has left, or the battle is done.
  Push("crud_battle", R"({"update": {"battleUuid": "b1", "leavePlayers": ["me"]}})");
  Push("crud_battle", R"({"update": {"battleUuid": "b2", "done": true}})");
  EXPECT_TRUE(service->BattleTable().GetAll().empty());
}

TEST_F(Matchmaking, JoiningEndsAtTheFirstStatus) {
  Offer("b1");
  servers.Reply("battle.join", R"({"record": {"id": 1, "battleUuid": "b1", "connectUrl": "ws://game/1"}})");
  const auto joining = service->JoinToBattle("b1");
  Settle();
  EXPECT_EQ(servers.Connects().back().WorkUrl, "ws://game/1");
  // Being connected is not enough, because the join ends with the first status.
  EXPECT_TRUE(joining.IsRunning());
  Push("event.game.status", "{}", kGame);
  EXPECT_TRUE(joining.Succeeded());
  EXPECT_EQ(CurrentGameStatus::Get()->GetBattleUuid(), "b1");

  // This record is known before the join, so no second battle.join is sent and the client goes
  // straight to its address.
  Push("crud_battle_record", R"({"create": {"id": 2, "battleUuid": "b2", "connectUrl": "ws://game/2"}})");
  const auto known = service->JoinToBattle("b2");
  Settle();
  EXPECT_EQ(servers.Requests("battle.join").size(), 1u);
  EXPECT_FALSE(CurrentGameStatus::Get()->isPlayNow);
  // Dropped before a first status, so the join has to fail instead of waiting on.
  Drop(kGame);
  EXPECT_THROW(known.Result(), DisconnectedException);
}

TEST_F(Matchmaking, AnUnreadableFirstStatusFailsTheJoinAndALaterOneIsNotTakenForIt) {
  Push("crud_battle_record", R"({"create": {"id": 1, "battleUuid": "b1", "connectUrl": "ws://game/1"}})");
  const auto joining = service->JoinToBattle("b1");
  Settle();
  // An unreadable event of another kind, on the lobby's connection, must not be taken for the
  // failure of the first status.
  Push("event.account_info", R"("x")");
  EXPECT_TRUE(joining.IsRunning());
  Push("event.game.status", R"({"finishedVia": "soon"})", kGame);
  EXPECT_THAT([&] { joining.Result(); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr("first status")));

  // Joins again to make sure that the failed attempt has left nothing behind that would end or
  // block the new one.
  const auto again = service->JoinToBattle("b1");
  Settle();
  Push("event.game.status", "{}", kGame);
  EXPECT_TRUE(again.Succeeded());
}

// The server accepts the join but sends no record, so there is no address to connect to and the
// error names the battle.
TEST_F(Matchmaking, AJoinReplyWithoutARecordFails) {
  servers.Reply("battle.join");
  const auto joining = service->JoinToBattle("b1");
  Settle();
  EXPECT_THAT([&] { joining.Result(); },
              testing::ThrowsMessage<NullError>(testing::HasSubstr("battleRecord not found for battleUuid=b1")));
}

TEST_F(Matchmaking, UnansweredCommandsReachOnlyTheirOwnBattle) {
  ConnectTo("b1");
  const auto leaving = Network().SendAsync(ClientApi::battle::leave);
  Settle();
  // Connecting again to the same battle repeats the command that is still without an answer, hence
  // two requests.
  ConnectTo("b1");
  EXPECT_EQ(servers.Requests("game.leave").size(), 2u);

  // For another battle the command would make no sense. It is not sent there, and its task ends
  // with error -100.
  ConnectTo("b2");
  EXPECT_EQ(servers.Requests("game.leave").size(), 2u);
  EXPECT_EQ(leaving.Result().error->code, -100);
}

TEST_F(Matchmaking, TheQueryReportsAFailureUnlessItWasAbandoned) {
  const auto query = Spawn<BattleQueryUI>();
  std::vector<std::string> told;
  query->onShowChanged.Subscribe([&](bool shown) { told.emplace_back(shown ? "shown" : "hidden"); });
  query->onFail.Subscribe([&] { told.emplace_back("failed"); });

  // The server refuses the request, so the query has to hide itself before it reports the failure.
  servers.Fail("battle.request", 112);
  query->RequestBattle("summit", BattleType::solo);
  Settle();
  EXPECT_THAT(told, testing::ElementsAre("shown", "hidden", "failed"));

  told.clear();
  servers.Reply("battle.request");
  query->RequestBattle("canyon", BattleType::solo);
  // Hiding the query abandons it. The battle that comes afterwards must neither report a failure
  // nor start a join.
  query->sceneObject->Hide();
  Offer("b1");
  EXPECT_THAT(told, testing::ElementsAre("shown", "hidden"));
  EXPECT_TRUE(servers.Requests("battle.join").empty());
}

TEST_F(Matchmaking, AQueryWhoseBattleNeverComesFailsAndALateBattleStartsNothing) {
  const auto query = Spawn<BattleQueryUI>();
  std::vector<std::string> told;
  query->onShowChanged.Subscribe([&](bool shown) { told.emplace_back(shown ? "shown" : "hidden"); });
  query->onFail.Subscribe([&] { told.emplace_back("failed"); });
  query->RequestBattle("canyon", BattleType::solo);
  Settle();
  // Still within the waiting time. The next step reaches 31 seconds, by which the query must have
  // given up.
  StepFor(25);
  EXPECT_THAT(told, testing::ElementsAre("shown"));

  StepFor(6);
  EXPECT_THAT(told, testing::ElementsAre("shown", "hidden", "failed"));
  // The list must keep its three entries, so the late row neither shows the query again nor
  // reports a second failure.
  Offer("late");
  Settle();
  EXPECT_TRUE(servers.Requests("battle.join").empty());
  EXPECT_EQ(told.size(), 3u);

  // The row that came late answers the next request.
  EXPECT_EQ(service->RequestBattle("canyon", BattleType::solo).Result()->battleUuid, "late");
}

TEST_F(Matchmaking, LosingTheLobbyEndsOnlyTheRequestsThatItHadAccepted) {
  const auto accepted = service->RequestBattle("canyon", BattleType::solo);
  Settle();
  // Only the lobby matters to a request, so a lost game connection leaves it running.
  Connect(kGame);
  Drop(kGame);
  EXPECT_TRUE(accepted.IsRunning());

  // Makes the difference between the two requests: the first was accepted before the drop, this
  // one is still without an answer.
  servers.Hold("battle.request");
  const auto unanswered = service->RequestBattle("summit", BattleType::solo);
  Settle();
  Drop();
  // The lobby that promised this battle is gone, so waiting longer would be in vain and the task
  // throws.
  ASSERT_TRUE(accepted.IsDone());
  EXPECT_THROW(accepted.Result(), std::runtime_error);

  servers.Reply("battle.request");
  // The unanswered request has outlived the drop and is completed by a row that arrives after the
  // new connect.
  Connect();
  Offer("b1", "solo", "summit");
  EXPECT_EQ(unanswered.Result()->battleUuid, "b1");
}

TEST_F(Matchmaking, TheStatusFollowsTheBattlesEvents) {
  ConnectTo("b1");
  const auto status = CurrentGameStatus::Get();
  // The id "me" comes twice. The later entry replaces the earlier, so there are two players and
  // the team is 1. For rp the value in statsGame wins over the one in stats, 2 over 1.
  Push("event.game.status", R"({"location": "canyon", "battleType": "team", "preparedVia": 5, "players": [
      {"id": "me", "team": 0}, {"id": "bot", "currentRifle": {}},
      {"id": "me", "team": 1, "stats": [{"stat": "rp", "value": 1}], "statsGame": [{"stat": "rp", "value": 2}]}]})",
       kGame);
  EXPECT_EQ(status->connectedPlayers.Count(), 2);
  EXPECT_EQ(status->GetMyPlayer()->team, 1);
  EXPECT_EQ(status->GetMyPlayer()->stats->Get(TypedClientStats::rp), 2);

  Push("event.game.started", R"({"finishedVia": 60})", kGame);
  // The bot is announced again with nothing but its id. The entry is replaced, not merged, so the
  // rifle is gone and the team falls back to -1.
  Push("event.game.playerConnected", R"({"id": "bot"})", kGame);
  Push("event.game.updatePlayerStatus", R"({"id": "me", "updateStatsPlayer": [{"stat": "rp", "value": 9}]})", kGame);
  // An update for an unknown player is passed over and adds nobody.
  Push("event.game.updatePlayerStatus", R"({"id": "nobody", "updateStatsPlayer": []})", kGame);
  // The start ends the preparation, so its remaining time drops to 0 from the 5 of the status.
  EXPECT_EQ(status->preparedVia->via, 0);
  EXPECT_EQ(status->GetPlayerById("bot")->team, -1);
  EXPECT_FALSE(status->GetPlayerById("bot")->currentRifle);
  EXPECT_EQ(status->GetMyPlayer()->stats->Get(TypedClientStats::rp), 9);

  Push("event.game.bonus.spawn", R"({"id": 1, "bonus": "hint"})", kGame);
  // A repeated id doesn't overwrite the bonus that is already there, so number 1 stays a hint.
  Push("event.game.bonus.spawn", R"({"id": 1, "bonus": "visor"})", kGame);
  Push("event.game.bonus.spawn", R"({"id": 2, "bonus": "visor"})", kGame);
  // Without isHit the shot counts as a miss and the bonus stays. The hit on number 2 removes it,
  // which leaves one.
  Push("event.game.bonus.shot", R"({"bonusID": 1})", kGame);
  Push("event.game.bonus.shot", R"({"bonusID": 2, "isHit": true})", kGame);
  EXPECT_EQ(status->bonuses.Count(), 1);
  EXPECT_EQ(status->bonuses.Get(1)->bonus, "hint");

  Push("event.game.playerDisconnected", R"({"id": "bot"})", kGame);
  // The end clears the bonuses but keeps the players who are still connected, here only "me" after
  // the bot has left.
  Push("event.game.endGame", "{}", kGame);
  EXPECT_FALSE(status->isPlayNow);
  EXPECT_TRUE(status->bonuses.empty());
  EXPECT_EQ(status->connectedPlayers.Count(), 1);
}

}  // namespace
}  // namespace tarvil::battle
