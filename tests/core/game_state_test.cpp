/*
 * Drives the client's account state through pushed lobby and game server events and checks what
 * its listeners make of them. `Connect`, `Push` and `Drop` play the servers, with the lobby as the
 * default peer; the assertions then read the shared GameInfo, the recorded requests or the
 * captured log. Order matters, since sign-in and account waiters depend on a record arriving after
 * its connection. Analytics is watched through a back end that records its calls.
 */
#include "core/analytics/analytics_service.h"
#include "core/game_state/account_waiter.h"
#include "core/game_state/game_info.h"
#include "core/game_state/lobby_authorization_service.h"
#include "core/game_state/ping_service.h"
#include "core/game_state/user_state_service.h"
#include "network_support/network_test.h"
#include "support/log_capture.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

constexpr ServerType kLobby = ServerType::LobbyServer;
constexpr const char* kAccount = R"({"yourUUID": "u1", "inventory": {"rifleSet": {"activeRifleName": "svk"}},
  "settings": {"clientSettings": "old"}, "stats": [{"stat": "money", "value": 5}, {"stat": "nickname", "value": "Ann"}]})";

class GameState : public NetworkTest {
 protected:
  LobbyAuthorizationService& authorization = LobbyAuthorizationService::Get();
  LogCapture log;
};

TEST_F(GameState, APartialUpdateMergesIntoWhateverIsThere) {
  Connect();
  EXPECT_EQ(StatsTools::GetCurrentMoney(), 0);
  // No account has arrived yet, so the stats are stored on their own and the rifle name has no
  // inventory to go into; neither may log an error.
  Push("event.account_info.changed", R"({"activeRifleName": "tundra", "stats": [{"stat": "money", "value": 3}]})");
  EXPECT_EQ(StatsTools::GetCurrentMoney(), 3);

  Push("event.account_info", kAccount);
  // Flat keys are routed into the nested record: `activeRifleName` replaces "svk" inside
  // `rifleSet`, while money 5 and the settings stay because the update does not mention them.
  Push("event.account_info.changed",
       R"({"activeRifleName": "tundra", "activeArmorName": "scout", "stats": [{"stat": "crystals", "value": 7}]})");
  const auto account = GameInfo::Get().AccountInfo;
  EXPECT_EQ(StatsTools::GetCurrentMoney(), 5);
  EXPECT_EQ(StatsTools::GetCurrentCrystals(), 7);
  EXPECT_EQ(account->inventory->rifleSet->activeRifleName, "tundra");
  EXPECT_EQ(account->settings->clientSettings, "old");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(GameState, ThePlayerIsSignedInFromTheLobbysAccountRecordUntilItsDrop) {
  Connect(ServerType::GameServer);
  Push("event.account_info", kAccount, ServerType::GameServer);
  EXPECT_FALSE(authorization.IsAuthorized());

  Connect();
  Push("event.account_info", kAccount);
  // Only the lobby's connection carries the sign-in: dropping the game server leaves it, dropping
  // the lobby ends it, and reconnecting needs a new account record.
  Drop(ServerType::GameServer);
  EXPECT_TRUE(authorization.IsAuthorized());

  Drop();
  Connect();
  EXPECT_FALSE(authorization.IsAuthorized());
}

TEST_F(GameState, WaitersRunWhenTheirServerIsConnectedAndTheAccountHasStats) {
  std::string calls;
  const auto note = [&](char mark) { return AccountWaiter::Action([&calls, mark] { calls += mark; }); };
  const auto every = note('e');
  const auto removed = note('r');
  AccountWaiter::AddWaiterOnce(kLobby, note('o'));
  AccountWaiter::AddWaiterEveryTime(kLobby, every);
  // Added twice but run once per record, so the expected text gains a single "e" for each sign-in.
  AccountWaiter::AddWaiterEveryTime(kLobby, every);
  // Runs before `removed` has its turn, so taking a waiter out during the walk keeps "r" out of
  // the result.
  AccountWaiter::AddWaiterOnce(kLobby, [&] { AccountWaiter::RemoveWaiter(removed); });
  AccountWaiter::AddWaiterOnce(kLobby, removed);
  AccountWaiter::AddWaiterOnce(ServerType::GameServer, note('g'));
  ConnectionWaiter::AddWaitConnectionOnce(kLobby, [&] { calls += 'c'; });

  Connect();
  Push("event.account_info", R"({"stats": []})");
  EXPECT_EQ(calls, "c");
  Push("event.account_info", kAccount);
  // Connection and stats are already there, so this one runs at once instead of waiting for the
  // next record.
  AccountWaiter::AddWaiterOnce(kLobby, note('n'));
  EXPECT_EQ(calls, "coen");
  Drop();
  Connect();
  Push("event.account_info", kAccount);
  EXPECT_EQ(calls, "coene");
}

TEST_F(GameState, OnePingAtATimeGoesOutEveryTwentySeconds) {
  Spawn<PingService>();
  StepFor(21);
  Connect();
  StepFor(18);
  EXPECT_EQ(servers.Requests("ping").size(), 0u);
  // 63 connected seconds would fit three pings at this spacing, but the first stays unanswered
  // until the Reply, so only one more goes out.
  StepFor(45);
  servers.Reply("ping");
  Settle();
  EXPECT_EQ(servers.Requests("ping").size(), 2u);
}

TEST_F(GameState, TheLobbyHearsWhenTheGameGoesToTheBackground) {
  servers.answersByDefault = true;
  Spawn<UserStateService>();
  Connect();
  world.pauseChanged.Invoke(true);
  world.pauseChanged.Invoke(false);
  Settle();
  EXPECT_THAT(servers.Requests("user.set_state"), ElementsAre(Json{{"state", "offline"}}, Json{{"state", "online"}}));
}

class BackEnd : public AnalyticsBase {
 public:
  void Init() override { Note("init"); }
  void SetUserID(const String& id) override { Note("id " + id); }
  void SendStringEvent(const String& name) override { Note(name); }
  void SendParamEvent(const String& name, const String&, int32_t n) override { Note(fmt::format("{} {}", name, n)); }
  void SendParamEvent(const String& name, const String&, bool) override { Note(name + " flag"); }
  void SendParamEvent(const String& name, const String&, const String& text) override { Note(name + " " + text); }
  void SendParamDict(const String& name, const AnalyticsParameters& map) override {
    Note(name + " " + map.Get("name"));
  }

  bool fails = false;
  std::vector<std::string> calls;

 private:
  void Note(const String& call) {
    if (fails) throw std::runtime_error("broken");
    calls.push_back(call);
  }
};

TEST_F(GameState, AnalyticsReachesEveryBackEndPastABrokenOne) {
  const auto broken = Spawn<BackEnd>();
  const auto sound = Spawn<BackEnd>();
  broken->fails = true;
  const auto object = SceneObject::Create("Analytics");
  // Hidden until `analytics` is filled, so that the service starts with both back ends on Show.
  object->Hide();
  Services::Add(object->AddComponent<AnalyticsService>())->analytics = {broken, sound};
  object->Show();

  Analytics().SendParamEvent("open", "tab", "gold");
  Connect();
  Push("event.account_info", kAccount);
  Push("crud_user_insignia", R"({"create": {"insigniaName": "cup", "count": 2}, "update": {"insigniaName": "x"}})");
  EXPECT_THAT(sound->calls, ElementsAre("init", "open gold", "id u1", "Username Ann", "update_insignia cup"));
  // One log line although two back ends are called: the service logs the event itself, once.
  EXPECT_EQ(log.Count(R"(Analytics -> update_insignia -> dict -> \name _ cup\count _ 2)"), 1);

  Push("event.account_info.changed", R"({"stats": [{"stat": "money", "value": 1}]})");
  // A rank of 0 is still reported because the stat is present; the money update before it sends no
  // rank event.
  Push("event.account_info.changed", R"({"stats": [{"stat": "rankindex", "value": 0}]})");
  EXPECT_EQ(log.Count("change_rank_index"), 1);
  EXPECT_EQ(sound->calls.back(), "change_rank_index 0");
}

}  // namespace
}  // namespace tarvil
