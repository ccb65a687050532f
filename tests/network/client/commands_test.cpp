/*
 * Drives commands through the client's network layer against a local socket server and checks the
 * frames sent, the replies handed back and the state left behind. Commands wait in a queue: one is
 * in flight at a time unless a more urgent one overtakes it, and its reply, matched by id, lets
 * the next go. Replies reach callbacks and tasks while frames are stepped, hence the waits before
 * the checks. The last test puts a hook in the server's place.
 */
#include "network/client/server_command_query.h"
#include "network/diagnostics/hook_commands_and_events.h"
#include "network/protocol/account_api.h"
#include "network/protocol/battle_api.h"
#include "network/protocol/clan_api.h"
#include "network/protocol/rating_api.h"
#include "network/protocol/shop_api.h"
#include "network/protocol/user_api.h"
#include "network/socket_test.h"

namespace tarvil {
namespace {

using testing::ElementsAre;
using Commands = SocketTest;

struct RecordingUi : Tracked, IUiListener {
  void StartBlocking() override { calls.push_back("block"); }
  void StopBlocking() override { calls.push_back("unblock"); }
  void ShowWindowError(const Ref<CommandApiImpl>& command, const Ref<ErrorData>& error) override {
    calls.push_back(fmt::format("dialog {} {}", command ? command->GetCommandName() : "-", error->code));
  }

  std::vector<std::string> calls;
};

TEST_F(Commands, FramesAreExactToTheByte) {
  // Without automatic answers the second command would stay queued behind the first and the wait
  // for six messages would fail.
  AnswerAll();
  Connect();
  network.Send(ClientApi::shop::get_bonuses);
  // Fields left unset still travel: amount goes out as 1, giftTo as null and countBuyItems as 0,
  // while type is sent as the number of its enum value, 1 for Crystals.
  network.Send(ClientApi::shop::shop_buy_bonus, {.id = 4, .type = ShopSendParamType::Crystals});
  network.Send(ClientApi::rating::soloTotal, {.withMe = true});
  network.Send(ClientApi::clanApi::set_role, {.userUuid = "Ян \"1\"", .role = ClanRoleType::deputy});
  network.Send(ClientApi::user::send_metrics, "a: 1\nb: 2");
  network.SendBackToReply(AuthBindGPG::Make({.authCode = "x"}));

  ASSERT_TRUE(AwaitMessages(6));
  EXPECT_THAT(
      server.Messages(),
      ElementsAre(
          R"({"type": "method",  "id": "1","name": "shop.bonuses","data":  {} })",
          R"({"type": "method",  "id": "2","name": "shop.bonuses.buy","data":  {"id":4,"amount":1,"giftTo":null,"type":1,"countBuyItems":0} })",
          R"({"type": "method",  "id": "3","name": "rating.solo.total","data":  {"withMe":true,"count":null,"name":null} })",
          R"({"type": "method",  "id": "4","name": "clan.set_role","data":  {"userUuid":"Ян \"1\"","role":2} })",
          R"({"type": "method",  "id": "5","name": "user.send_metrics","data":  "a: 1\nb: 2" })",
          R"({"type": "method",  "id": "6","name": "auth.bind.gpg","data":  {"authCode":"x"} })"));
}

TEST_F(Commands, BadFramesAreDroppedAndTheQueueWaitsForTheRealResult) {
  Connect();
  const auto first = network.SendAsync(ClientApi::clanApi::get_info, {.clanUuid = "c"});
  network.Send(ClientApi::clanApi::leave);
  ASSERT_TRUE(AwaitMessages(1));

  // Among these are a result whose id is the string "1" and a result for id 99, which no query
  // has. Neither may finish the query with id 1.
  for (const std::string& frame : std::vector<std::string>{
           "", R"({"type":"ping"})", R"({"id":1})", R"({"type":"result","id":"1"})", "not json",
           R"({"type":"event","name":)", "[1]", std::string(100'000, '['), "\xff\xfe", Result(99)}) {
    server.SendBinary(frame);
  }
  ASSERT_TRUE(Await([&] { return log.Contains("Error find id in Querys array."); }));
  Step(3);
  // The broken event is refused on the parser's thread.
  EXPECT_TRUE(Await([&] { return log.Count("Error parse - ") == 6; }));
  EXPECT_TRUE(first.IsRunning());
  EXPECT_EQ(server.Messages().size(), 1u);

  server.Send(Result(1, R"({"name":"Owls","entryType":"closed"})"));
  ASSERT_TRUE(Await([&] { return first.IsDone(); }));
  EXPECT_EQ(first.Result().data->name, "Owls");
  EXPECT_EQ(first.Result().data->entryType, ClanEntryType::closed);
  EXPECT_TRUE(AwaitMessages(2));
}

TEST_F(Commands, ASecondAnswerToAQueryIsLoggedAndChangesNothing) {
  ServerCommandQuery query(AuthBindGPG::Make({.authCode = "x"}), std::make_shared<int32_t>(0));
  query.BeginSend();
  query.SetDone("", "{}", Json{{"data", 1}});
  query.SetDone("", "{}", Json{{"data", 2}});
  // The late SetDone and this call are both refused and logged, which gives the count of 2, and
  // the data of the first answer stays.
  query.SetAbandoned();
  EXPECT_EQ(query.result, (Json{{"data", 1}}));
  EXPECT_FALSE(query.IsAbandoned());
  EXPECT_EQ(log.Count("A one-shot callback ran twice: the reply of auth.bind.gpg"), 2);
}

TEST_F(Commands, ErrorsComeAsReplies) {
  // With no connection the command fails and is logged within the call, and its reply can still be
  // read from the task afterwards. It takes no id: the next command goes out as 1.
  const auto offline = network.SendAsync(ClientApi::clanApi::leave);
  EXPECT_TRUE(log.Contains("Dont fine connection by type LobbyServer - Command - clan.leave"));
  Connect();
  EXPECT_STREQ(offline.Result().error->GetErrorAsException().what(),
               "code=-100, message=Network error, details=Network error");

  const auto refused = network.SendAsync(ClientApi::clanApi::get_info, {});
  const auto garbled = network.SendAsync(ClientApi::clanApi::get_info, {});
  ASSERT_TRUE(AwaitMessages(1));
  // The code arrives as the string "110" and is read as the number 110. Data beside an error is
  // kept, so a reply can carry both.
  server.Send(R"({"type":"result","id":1,"data":{"name":"n"},"error":{"code":"110","message":"m","details":"d"}})");
  ASSERT_TRUE(AwaitMessages(2));
  // A rank of 12abc is not cut down to 12: the reply turns into error -1 with parse_error as its
  // details.
  server.Send(Result(2, R"({"minRank":"12abc"})"));
  ASSERT_TRUE(Await([&] { return garbled.IsDone(); }));

  EXPECT_STREQ(refused.Result().error->GetErrorAsException().what(), "code=110, message=m, details=d");
  EXPECT_EQ(refused.Result().data->name, "n");
  EXPECT_EQ(garbled.Result().error->code, -1);
  EXPECT_EQ(garbled.Result().error->details, "parse_error");
  EXPECT_EQ(network.GetFreeRequestCount(), 100);
}

TEST_F(Commands, TheHundredAndFirstIsRefusedAndAFailingCallbackStillFreesItsSlot) {
  Connect();
  // One command is in flight and 99 wait, and all of them hold a slot, so the next send finds none
  // free and gets -101 within the call itself.
  for (int i = 0; i < 100; ++i) network.Send(ClientApi::clanApi::leave, [] { throw std::runtime_error("careless"); });
  int code = 0;
  network.Send(ClientApi::clanApi::leave, [&](const NetworkReply<NoReply>& reply) { code = reply.error->code; });
  EXPECT_EQ(code, -101);

  ASSERT_TRUE(AwaitMessages(1));
  server.Send(Result(1));
  // The throw is logged rather than passed on, and the slot comes back: 0 free becomes 1, as the
  // other 99 are still unanswered.
  EXPECT_TRUE(Await([&] { return network.GetFreeRequestCount() == 1; }));
  EXPECT_TRUE(log.Contains("careless"));
}

TEST_F(Commands, BlockingSendsUnblockBeforeTheCallback) {
  RecordingUi ui;
  network.uiListener = &ui;
  const auto note = [&] { ui.calls.push_back("callback"); };
  const auto calls = [&] { return std::exchange(ui.calls, {}); };

  network.SendWithBlocking(ClientApi::clanApi::leave, {}, note);
  EXPECT_THAT(calls(), ElementsAre("block", "dialog clan.leave -100", "unblock", "callback"));
  network.SendWithBlockingWithoutError(ClientApi::clanApi::leave, {}, note);
  EXPECT_THAT(calls(), ElementsAre("block", "unblock", "callback"));
  // With these flags the error goes to a dialog that has no command, after the unblock, and note
  // is not called.
  network.Send(ClientApi::clanApi::leave, ui.WrapSend<NoReply>(note, true, false));
  EXPECT_THAT(calls(), ElementsAre("block", "unblock", "dialog - -100"));

  Connect();
  const auto task = network.SendWithBlockingAsync(ClientApi::clanApi::leave, {});
  ASSERT_TRUE(AwaitMessages(1));
  EXPECT_THAT(calls(), ElementsAre("block"));
  server.Send(Result(1));
  ASSERT_TRUE(Await([&] { return task.IsDone(); }));
  EXPECT_THAT(calls(), ElementsAre("unblock"));
}

TEST_F(Commands, ACommandIsUsableWhileIdleAndConnected) {
  const auto& usable = network.GetCommandQueueByCommandName("game.reload", ServerType::GameServer).canUseCommand;
  EXPECT_FALSE(usable.Get());
  Connect(ServerType::GameServer);
  EXPECT_TRUE(usable.Get());

  std::vector<bool> seenByCallbacks;
  for (int i = 0; i < 2; ++i) network.Send(ClientApi::battle::reload, [&] { seenByCallbacks.push_back(usable.Get()); });
  EXPECT_FALSE(usable.Get());
  AnswerAll();
  ASSERT_TRUE(Await([&] { return seenByCallbacks.size() == 2; }));
  // After the first answer the second command is still pending, so the first callback sees false.
  // The second callback already sees true because the queue counts as idle before it runs.
  EXPECT_THAT(seenByCallbacks, ElementsAre(false, true));

  server.Drop();
  EXPECT_TRUE(Await([&] { return !usable.Get(); }));
}

TEST_F(Commands, AnUrgentCommandOvertakesTheOneInFlight) {
  struct Urgent : CommandApiImpl {
    Urgent() : CommandApiImpl("/urgent/", Value::Of(NoParams{}), ServerType::LobbyServer) {}
    Priority PriorityQueue() const override { return Priority::Max; }
  };
  Connect();
  network.Send(ClientApi::clanApi::leave);
  ASSERT_TRUE(AwaitMessages(1));

  const auto urgent = MakeRef<Urgent>();
  network.SendBackToReply<NoReply>(urgent, nullptr);
  EXPECT_EQ(urgent->StatusRequest(), CommandApi::Status::WaitingInQueue);
  ASSERT_TRUE(AwaitMessages(2));
  // The slashes around the command name are gone in the frame, and id 2 goes out while id 1 is
  // still unanswered.
  EXPECT_EQ(server.Messages()[1], R"({"type": "method",  "id": "2","name": "urgent","data":  {} })");
  EXPECT_EQ(urgent->StatusRequest(), CommandApi::Status::Processed);
  server.Send(Result(2));
  EXPECT_TRUE(Await([&] { return urgent->StatusRequest() == CommandApi::Status::Completed; }));
}

TEST_F(Commands, AHookAnswersInPlaceOfTheServer) {
  struct Handler : Tracked, IHookCommand {
    bool OnHookCommandToServer(int32_t id, const String& name, const String&) override {
      seen = fmt::format("{} {}", id, name);
      return false;
    }
    std::string seen;
  } handler;
  HookCommandsAndEvents hook;
  Connect();
  hook.StartHook();

  const auto empty = network.SendAsync(ClientApi::clanApi::get_info, {});
  ASSERT_TRUE(Await([&] { return empty.IsDone(); }));
  // With no listener set the hook replies by itself, with neither an error nor data, so callers
  // must cope with a successful reply that is empty.
  EXPECT_FALSE(empty.Result().HasError());
  EXPECT_FALSE(empty.Result().data);

  hook.SetHookCommandToServerListener(&handler);
  const auto later = network.SendAsync(ClientApi::clanApi::get_info, {});
  Step(5);
  EXPECT_EQ(handler.seen, "2 clan.get_info");
  // Returning false from the handler leaves the query open until SendReply is called with the id
  // that the handler was given.
  EXPECT_TRUE(later.IsRunning());
  hook.SendReply(2, ClanData{.name = "Owls"}, ServerType::LobbyServer);
  Step();
  EXPECT_EQ(later.Result().data->name, "Owls");

  const auto kill = EventGameKill::Make();
  network.AddEventListener(kill);
  hook.SendEvent(EventGameKillData{.killerId = "nobody"}, "event.game.kill", ServerType::GameServer);
  hook.SendEvent(EventGameKillData{.killerId = "me"}, "event.game.kill", ServerType::LobbyServer);
  ASSERT_TRUE(Await([&] { return static_cast<bool>(kill->Get()); }));
  EXPECT_EQ(kill->Get()->killerId, "me");
  EXPECT_EQ(kill->serverType, ServerType::Unknown);

  hook.StopHook();
  network.Send(ClientApi::clanApi::leave);
  ASSERT_TRUE(AwaitMessages(1));
  // The two hooked commands used up ids 1 and 2 without reaching the server, so the first message
  // it receives carries 3.
  EXPECT_EQ(IdOf(server.Messages()[0]), 3);
}

}  // namespace

}  // namespace tarvil
