/*
 * Drives server events from a test server's frame to the listeners and compares what these wrote
 * to the journal and the log. A push sends its frame and then a marker event that has no listener;
 * once the log reports the marker, the earlier frame has been dealt with. The tests cover order,
 * failing handlers, unreadable data, shared records, events tied to one server, emulation and the
 * monitor. The journal must be cleared after connecting, so that only the test's own entries are
 * compared.
 */
#include "network/diagnostics/client_metrics.h"
#include "network/diagnostics/hook_commands_and_events.h"
#include "network/protocol/account_api.h"
#include "network/protocol/battle_api.h"
#include "network/protocol/group_api.h"
#include "network/socket_test.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

struct KillCounter : Tracked {
  // Takes no argument although the event carries a record, so it also shows that a handler may
  // ignore the data.
  void OnKill() { ++kills; }
  int kills = 0;
};

class Events : public SocketTest {
 protected:
  void SetUp() override {
    Connect();
    journal.clear();
  }

  /// Returns once the frame has been dispatched.
  void Push(const std::string& frame, TestWebSocketServer* from = nullptr) {
    // The count is taken before sending because earlier pushes have already left marker lines in
    // the log.
    const int before = log.Count("Dont find handler: end");
    (from ? *from : server).Send(frame);
    (from ? *from : server).Send(EventFrame("end"));
    ASSERT_TRUE(Await([&] { return log.Count("Dont find handler: end") > before; }));
  }

  Subscription NoteKills(const std::string& prefix) {
    // The prefix is captured by value, since the handler outlives this call. The metric checked
    // below is named after this class and method.
    return network.AddEventListener(ClientEvents::battle::kill, [=, this](const Ref<EventGameKillData>& kill) {
      journal.push_back(prefix + kill->killerId.str());
    });
  }
};

TEST_F(Events, HandlersRunInOrderAndOneThatFailsCostsOnlyALogLine) {
  Subscription first = NoteKills("a");
  network.AddEventListener(ClientEvents::battle::kill, [](const Ref<EventGameKillData>& kill) {
    if (kill->killerId == "2") throw std::runtime_error("careless");
  });
  // The returned subscription is dropped, yet the handler stays: only an explicit Dispose ends it.
  NoteKills("b");

  Push(EventFrame("event.game.kill", R"({"killerId":1})"));
  Push(EventFrame("event.game.kill", R"({"killerId":2})"));
  first.Dispose();
  Push(EventFrame("event.game.kill", R"({"killerId":3})"));
  // For killer 2 the handler in the middle throws, and b2 still follows a2. After the Dispose only
  // b3 is written. The ids are sent as numbers and arrive as text.
  EXPECT_THAT(journal, ElementsAre("a1", "b1", "a2", "b2", "b3"));
  EXPECT_EQ(log.Count("careless"), 1);
  // The metrics are shared by the whole process and other tests use the same helper, so only a
  // count above zero is certain.
  EXPECT_GT(ClientMetrics::Instance().GetMetric("event_handler__event.game.kill__Events.NoteKills").TotalCount(), 0);
}

TEST_F(Events, AMethodIsMeasuredUnderItsClassAndName) {
  KillCounter counter;
  const Subscription subscription =
      network.AddEventListener(ClientEvents::battle::kill, Handler<&KillCounter::OnKill>(&counter));
  Push(EventFrame("event.game.kill", R"({"killerId":1})"));
  EXPECT_EQ(counter.kills, 1);
  // An exact count works here because no other test listens with this method.
  EXPECT_EQ(ClientMetrics::Instance().GetMetric("event_handler__event.game.kill__KillCounter.OnKill").TotalCount(), 1);
}

TEST_F(Events, ABurstArrivesWholeAndInOrderWithItsTexts) {
  NoteKills("");
  constexpr int kBurst = 2000;
  for (int i = 0; i < kBurst; ++i) {
    // Each seventh name has a letter outside ASCII, so texts of different byte lengths alternate
    // within the burst.
    server.Send(
        EventFrame("event.game.kill", fmt::format(R"({{"killerId":"{}"}})", i % 7 == 0 ? "Zoë" : std::to_string(i))));
  }
  Push(EventFrame("event.game.kill", R"({"killerId":"last"})"));
  // The 2000 events plus the last one. A shorter journal stops the test here, before the loop
  // indexes into it.
  ASSERT_EQ(journal.size(), kBurst + 1);
  for (int i = 0; i < kBurst; ++i) EXPECT_EQ(journal[i], i % 7 == 0 ? "Zoë" : std::to_string(i)) << i;
  EXPECT_EQ(journal.back(), "last");
}

TEST_F(Events, UnreadableEventsAreLoggedAndTheRestGoOn) {
  network.AddEventListener(ClientEvents::battle::started, [&](const Ref<BattleStartedData>& data) {
    journal.push_back(std::to_string(data->finishedVia));
  });
  network.AddEventListener(ClientEvents::battle::success_authorized, [&] { journal.push_back("unit"); });
  // Whoever waits for an event learns that it came, though not what it said.
  network.GetEventsFromServer().OnUnreadable.Subscribe(
      [&](const String& name) { journal.push_back("unreadable " + name.str()); });

  // The text is no number, so the record cannot be read and the waiting subscriber is told the
  // name.
  Push(EventFrame("event.game.started", R"({"finishedVia":"soon"})"));
  Push(R"({"type":"event","name":[1]})");
  Push(R"({"type":"event","name":"event.game.started"})");
  // Data that is there but is no object cannot become a record; null is no record, and nobody is told.
  for (const char* data : {"[]", R"("x")", "7"}) Push(EventFrame("event.game.started", data));
  Push(EventFrame("event.game.started", "null"));
  Push(EventFrame("event.game.started", R"({"finishedVia":"9"})"));
  Push(R"({"type":"event","name":"success_authorized"})");
  Push(EventFrame("success_authorized", "7"));
  // The four unreadable entries come from the text "soon" and from the data [], "x" and 7. The
  // frame whose name is a list, the one without data and the one with null add nothing. The text
  // "9" reads as a number, and the listener without a parameter runs both without data and with
  // the unfit 7.
  EXPECT_THAT(journal,
              ElementsAre("unreadable event.game.started", "unreadable event.game.started",
                          "unreadable event.game.started", "unreadable event.game.started", "9", "unit", "unit"));
  EXPECT_TRUE(log.Contains(R"(ParseError - event.game.started - {"finishedVia":"soon"})"));
  EXPECT_TRUE(log.Contains(R"(ParseError - event.game.started - "x")"));

  // An address's ticket stays out of the log, whatever else the data held.
  Push(EventFrame("event.game.started",
                  R"({"finishedVia":"late","url":"ws://game.test/play?ticket=s3cret&x=1","next":"wss://b/?t=2"})"));
  // Each address loses everything from its question mark to the closing quote, while the keys
  // around it are kept.
  EXPECT_TRUE(log.Contains(R"("url":"ws://game.test/play","next":"wss://b/"})"));
  EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(Events, ListenersOfANameShareOneRecordAndOneOfAnotherTypeFails) {
  Ref<EventGameKillData> typed;
  network.AddEventListener(ClientEvents::battle::kill, [&](const Ref<EventGameKillData>& kill) { typed = kill; });
  const auto older = EventGameKill::Make();
  network.AddEventListener(ClientEvents::account::account_info, [&] { journal.push_back("account"); });
  // The first listener of account_info has already settled which record the name is read into.
  // This one wants another type, so its handler never runs and a parse error is logged instead.
  network.AddEventListeners({older, EventAccountInfo::Make([&] { journal.push_back("older account"); })});

  Push(EventFrame("event.game.kill"));
  Push(EventFrame("event.account_info"));
  // Compares the pointers, not the contents: both listeners hold the very same object.
  EXPECT_TRUE(typed && typed == older->Get());
  EXPECT_THAT(journal, ElementsAre("account"));
  EXPECT_TRUE(log.Contains("ParseError - event.account_info - {}"));
}

TEST_F(Events, AListenerCanBeTiedToOneServerAndRemoved) {
  TestWebSocketServer game;
  Connect(game, ServerType::GameServer);
  // Connecting the second server may write to the journal as well, so it is cleared again.
  journal.clear();
  const auto listener =
      EventSessionDisconnect::Make([&](const Ref<SessionDisconnectData>& data) { journal.push_back(data->cause); });
  // The listener is handed over twice but must run once per event: "lobby" is expected a single
  // time.
  network.AddEventListeners({listener, listener});

  Push(EventFrame("session_disconnect", R"({"cause":"game"})"), &game);
  Push(EventFrame("session_disconnect", R"({"cause":"lobby"})"));
  network.RemoveEventListener(listener);
  Push(EventFrame("session_disconnect", R"({"cause":"late"})"));
  EXPECT_THAT(journal, ElementsAre("lobby"));
  EXPECT_EQ(log.Count("Dont find handler: session_disconnect"), 1);
  // It is already gone, so a second removal reports false.
  EXPECT_FALSE(network.GetEventsFromServer().RemoveListener(listener));
}

TEST_F(Events, AnEventParsedBeforeItsListenerCameIsLost) {
  network.EmulateEvent(EventFrame("event.game.kill", R"({"killerId":"early"})"));
  // Makes sure that parsing is over before the listener is added; without the wait the listener
  // could come in time and the test would depend on luck.
  network.GetEventsFromServer().WaitUntilParsed();
  NoteKills("");
  Push(EventFrame("event.game.kill", R"({"killerId":"in time"})"));
  EXPECT_THAT(journal, ElementsAre("in time"));
}

TEST_F(Events, EmulationReachesSubscribersAtOnce) {
  EventEmulator emulator;
  emulator.name = "event.game.kill";
  emulator.json = R"({"killerId":"me"})";
  // Nobody listens yet, so this only leaves a log line, and the event is not kept for the
  // subscriber that follows.
  emulator.Emulate();
  EXPECT_TRUE(log.Contains("subscribers not found for event event.game.kill"));

  NoteKills("");
  emulator.Emulate();
  // Null data is logged and not delivered, which leaves a single "me" from the two emulations
  // after subscribing.
  network.EmulateEvent("event.game.kill", "null");
  EXPECT_THAT(journal, ElementsAre("me"));
  EXPECT_TRUE(log.Contains("event is null. eventName=event.game.kill"));
}

TEST_F(Events, TheMonitorSeesThemWithOrWithoutAListener) {
  ApiMonitorConnector::apiMonitor = std::make_unique<ApiDebugger>();
  Subscriptions subscriptions;
  subscriptions += ApiDebugger::OnUpdate.Subscribe([&](const Ref<DebugInfoApiQuery>& info) {
    journal.push_back(fmt::format("{} {} {}", info->apiName, info->replyJsonString, info->serverType));
  });
  network.AddEventListener(EventOnline::Make());
  // The data is shown in its compact form, whatever form it came in.
  Push(EventFrame("event.online", R"({"online": 1, "note": "a\"b\u00e9\/", "at": 1.50, "list": [ ]})"));
  // The monitor is static; dropping it here keeps it out of the tests that follow.
  ApiMonitorConnector::apiMonitor.reset();
  // Spaces go, 1.50 becomes 1.5, and the escaped letter and slash are written plainly, while the
  // quote inside the text stays escaped. The marker event has no listener and is shown all the
  // same, with {} for its missing data.
  EXPECT_THAT(journal, ElementsAre(R"(event.online {"online":1,"note":"a\"bé/","at":1.5,"list":[]} LobbyServer)",
                                   "end {} LobbyServer"));
}

}  // namespace

}  // namespace tarvil
