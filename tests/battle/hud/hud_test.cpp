/*
 * Feeds server events to the battle's HUD and compares what the screen then shows: score tables,
 * kill feed, awards, clock, health and a few controls. The Hud tests load the HUD template alone
 * with the wall clock frozen, while the BattleScreen tests use the plain battle fixture and either
 * enter the whole battle or load a small scene of their own. Most checks read texts right after a
 * push, because the widgets follow the events directly. Steps are added where layout, fading or a
 * timer needs frames.
 */
#include <gmock/gmock.h>

#include "allocation_support/allocation_count.h"
#include "battle/battle_scene_test.h"
#include "battle/hud/bearings.h"
#include "battle/hud/feed/battle_log_manager.h"
#include "battle/hud/finish_battle_timer.h"
#include "battle/hud/scores/stats_tables.h"
#include "battle/hud/send_api_command_queue_ui.h"
#include "core/settings/saved_settings.h"
#include "engine/render/overlay.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/input/input_system.h"
#include "engine/ui/input/probe.h"
#include "metagame/daily/model/daily_services.h"
#include "network/protocol/battle_api.h"

namespace tarvil::battle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// One entry of a status. Null points leave the rp stat out altogether, which the tables must tell
// from a score of 0.
struct Fighter {
  const char* id;
  int team;
  Json points;
};

/// The game's own HUD template, fed by a scripted game server.
class Hud : public BattleSceneTest {
 protected:
  Hud() {
    // With the clock held still, the countdown text depends only on the seconds that a status
    // carries, not on how long the test takes.
    WallClock::Freeze(WallClock::Now());
    Services::Create<metagame::DailyLocationTasksService>();
    LoadSceneSource(R"(
- {name: Head}
- {name: Screen, use: widgets/screen, children: [{name: Hud, use: battle/hud/hud, heading: "@Head"}]})");
  }

  /// Each fighter's nickname is its id with a "!".
  void Status(const char* type, const std::vector<Fighter>& fighters, int secondsLeft = 60) {
    Json::Array players;
    for (const auto& [id, team, points] : fighters) {
      // The "!" tells a nickname from a bare id: a player who is missing from the status shows up
      // in the feed as "gone", without the mark.
      Json::Array stats{Json{{"stat", "nickname"}, {"value", fmt::format("{}!", id)}}};
      if (!points.IsNull()) stats.push_back(Json{{"stat", "rp"}, {"value", points}});
      players.push_back(Json{{"id", id}, {"team", team}, {"stats", stats}});
    }
    Push("event.game.status", Json{{"battleType", type}, {"finishedVia", secondsLeft}, {"players", players}}, kGame);
  }

  // Toggles rather than opens, so it must be called while the table is closed, once in a test.
  static void OpenScores() {
    InputSystem::Get().KeyDown("Tab");
    InputSystem::Get().KeyUp("Tab");
  }
  static Handle<SceneObject> At(std::string_view path) { return probe::FindObjects(path).First(); }

  /// The texts on show under that object, perhaps only those of labels with one name.
  static std::vector<std::string> TextsIn(std::string_view name, std::string_view label = "") {
    // Texts come in the order of the hierarchy, so a comparison with ElementsAre also checks the
    // order of the rows.
    std::vector<std::string> texts;
    for (const auto& text : ObjectNamed(name)->GetComponentsInChildren<Text>()) {
      if (label.empty() || text->sceneObject->name == label) texts.emplace_back(text->GetText());
    }
    return texts;
  }
};

TEST_F(Hud, TheSoloTableRanksByPointsAndFollowsTheBattle) {
  // A player without points ranks below one with 0, even though he comes first in the status. The
  // two who have 5 each stay in the order in which they were sent.
  Status("tournament_solo", {{"none", 0, nullptr}, {"a", 0, 5}, {"me", 0, 5}, {"b", 0, 9}, {"zero", 0, 0}});
  OpenScores();
  EXPECT_FALSE(Shows("Teams"));
  EXPECT_THAT(TextsIn("Everybody", "Nickname"), ElementsAre("b!", "a!", "me!", "zero!", "none!"));

  // A changed stat and a departure must each reorder the table without a new status: 40 lifts "me"
  // above the 9 of "b", and "a" disappears.
  SetStat("rp", 40);
  Push("event.game.playerDisconnected", R"({"id": "a"})", kGame);
  EXPECT_THAT(TextsIn("Everybody", "Nickname"), ElementsAre("me!", "b!", "zero!", "none!"));
  EXPECT_THAT(TextsIn("OwnScore"), ElementsAre("0", "40"));

  // A status without players has to clear the rows left from the last one.
  Status("solo", {});
  EXPECT_THAT(TextsIn("Everybody", "Nickname"), IsEmpty());
}

TEST_F(Hud, TabTogglesTheScoresAsItGoesDown) {
  InputSystem& input = InputSystem::Get();
  EXPECT_FALSE(Shows("Scoreboard"));
  input.KeyDown("Tab");
  EXPECT_TRUE(Shows("Scoreboard"));
  // Releasing the key changes nothing, whether the table has just been opened or closed.
  input.KeyUp("Tab");
  EXPECT_TRUE(Shows("Scoreboard"));
  input.KeyDown("Tab");
  EXPECT_FALSE(Shows("Scoreboard"));
  input.KeyUp("Tab");
  EXPECT_FALSE(Shows("Scoreboard"));
}

TEST_F(Hud, TheSoloBoardIsAsLongAsItsRows) {
  OpenScores();
  // The counts grow within one scene, so the board has to stretch from its earlier size and not
  // merely start at the right one.
  for (const size_t count : {2u, 6u, 10u}) {
    SCOPED_TRACE(count);
    constexpr std::array kIds = {"me", "a", "b", "c", "d", "e", "f", "g", "h", "i"};
    std::vector<Fighter> fighters;
    for (size_t index = 0; index < count; ++index) fighters.push_back({kIds.at(index), 0, static_cast<int>(index)});
    Status("solo", fighters);
    // The layout needs a frame before the rectangles can be measured.
    Step();

    // Starting from the infinities, the first row sets both edges and the others can only widen
    // them.
    float top = kInfinity, bottom = -kInfinity;
    const auto rows = ObjectNamed("Everybody")->GetComponentsInChildren<PlayerStatsRow>();
    ASSERT_EQ(rows.size(), count);
    for (const auto& row : rows) {
      const Rect rect = row->sceneObject->GetComponent<RectTransform>()->ScreenRect();
      top = std::min(top, rect.min.y);
      bottom = std::max(bottom, rect.Max().y);
    }
    const Rect board = ComponentOn<RectTransform>("Scoreboard")->ScreenRect();
    const float rowHeight = (bottom - top) / static_cast<float>(count);
    EXPECT_LE(board.min.y, top);
    EXPECT_GE(board.Max().y, bottom);
    // The limit grows with the rows: with two rows the board must stay under four row heights,
    // with ten under twelve.
    EXPECT_LT(board.size.y - (bottom - top), 2 * rowHeight) << "the heading and the margins, and no more";
  }
}

TEST_F(Hud, TheTeamTablePutsTheOwnTeamFirstAndMarksTheLeader) {
  using Names = std::vector<std::string>;
  // Each case gives the fighters, then the nicknames expected on the own side and on the other,
  // the two totals and the column under the leader's mark. In the first, "me" and "b" of team 1
  // make 1 + 2 = 3 against 7, and the 9 points of team 2 count for nobody. When the player's own
  // team is neither of the two shown, team 1 stands on the left and team 0 on the right.
  const struct {
    const char* name;
    std::vector<Fighter> fighters;
    Names left, right, totals;
    // Names the object that the mark must cover exactly. Null means a draw, when the mark is
    // hidden.
    const char* leader;
  } cases[] = {
      {"a third team is left out",
       {{"c", 2, 9}, {"a", 0, 7}, {"me", 1, 1}, {"b", 1, 2}},
       {"b!", "me!"},
       {"a!"},
       {"3", "7"},
       "Enemies"},
      {"alone", {{"me", 4, 2}}, {"me!"}, {}, {"2", "0"}, "Allies"},
      {"one team of others", {{"a", 0, 2}}, {}, {"a!"}, {"0", "2"}, "Enemies"},
      {"in neither", {{"a", 0, 2}, {"b", 1, 3}, {"me", 2, 1}}, {"b!"}, {"a!"}, {"3", "2"}, "Allies"},
      {"a draw", {{"me", 0, 2}, {"a", 1, 2}, {"b", 1, nullptr}}, {"me!"}, {"a!", "b!"}, {"2", "2"}, nullptr},
      {"nobody", {}, {}, {}, {"0", "0"}, nullptr},
  };
  // Opened once before the loop, so the cases also check that an open table sheds the rows, totals
  // and mark of the case before.
  OpenScores();
  for (const auto& [name, fighters, left, right, totals, leader] : cases) {
    SCOPED_TRACE(name);
    Status("tournament_group", fighters);
    EXPECT_EQ(TextsIn("Allies", "Nickname"), left);
    EXPECT_EQ(TextsIn("Enemies", "Nickname"), right);
    EXPECT_EQ(TextsIn("Teams", "Total"), totals);
    ASSERT_EQ(Shows("Leader"), leader != nullptr);
    if (leader)
      EXPECT_EQ(ComponentOn<RectTransform>("Leader")->ScreenRect(), ComponentOn<RectTransform>(leader)->ScreenRect());
  }
}

TEST_F(Hud, TheFeedNamesKillsAndPickups) {
  Status("solo", {{"me", 0, 0}, {"a", 0, 0}});
  // The killer is not in the status, so the feed has to fall back on his id.
  Push("event.game.kill", R"({"killerId": "gone", "targetId": "a", "type": "headshot"})", kGame);
  const auto log = ComponentOn<BattleLogManager>("Feed");
  EXPECT_EQ(At("KillLine/Plate/Sign")->GetComponent<Image>()->GetSprite(), log->kill_headshot);
  // A kill without a type still gets a sprite.
  EXPECT_EQ(log->GetKillTypeSprite({}), log->kill_undefined);

  for (const char* pickup :
       {R"("bonus": "hint")", R"("bonus": "hint", "isHit": false)", R"("bonus": "gold", "isHit": true)",
        R"("bonus": "medKit", "isHit": true, "payload": {"gold": 1})",
        R"("bonus": "crystals", "isHit": true, "payload": {"gold": 1, "crystals": 25})"}) {
    Push("event.game.bonus.shot", fmt::format(R"({{"playerID": "me", {}}})", pickup).c_str(), kGame);
  }
  // The hint without isHit and the missed one add no line. The medkit's payload holds gold and
  // nothing under its own name, so no amount follows it, while the crystals find their 25 and
  // ignore the gold beside it.
  EXPECT_THAT(TextsIn("Feed"), ElementsAre("gone", "a!", "me!", "Gold", "me!", "Medkit", "me!", "Crystals", "+25"));
}

TEST_F(Hud, TheFeedFadesItsOldestLineAndClosesTheGap) {
  const auto feed = ComponentOn<EventLogManager>("Feed");
  const auto kill = [&] { Push("event.game.kill", R"({"killerId": "a", "targetId": "b"})", kGame); };
  kill();
  StepFor(2);
  kill();
  // Both lines are kept by handle, because the first will be hidden and later used again in
  // another place.
  const auto first = RectTransform::Of(feed->sceneObject->GetChild(0));
  const auto second = RectTransform::Of(feed->sceneObject->GetChild(1));
  EXPECT_EQ(second->GetAnchoredPosition().y, -first->GetHeight());

  // The first line is now 0.1 seconds past its time and partly faded. The second came two seconds
  // later, so it has 1.9 seconds left and must still be fully opaque.
  StepFor(feed->itemLiveTime - 2 + 0.1f);
  EXPECT_NEAR(first->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.2f);
  EXPECT_EQ(second->GetComponent<CanvasGroup>()->alpha, 1);
  // One second more ends the fade of the first line, and the second moves up into the gap, still
  // 0.9 seconds short of its own time.
  StepFor(1);
  EXPECT_FALSE(first->sceneObject->IsActiveSelf());
  EXPECT_EQ(second->GetAnchoredPosition().y, 0);

  // The hidden line is taken up again instead of a third being made. It must regain its full alpha
  // and go below the one on show, although it is the first child.
  kill();
  EXPECT_EQ(feed->sceneObject->ChildCount(), 2);
  EXPECT_EQ(first->GetComponent<CanvasGroup>()->alpha, 1);
  EXPECT_EQ(first->GetAnchoredPosition().y, -second->GetHeight());
}

TEST_F(Hud, AwardsRollPastOneAtATime) {
  // A reward without a list must add nothing to the queue.
  Push("event.game.rpReward", "{}", kGame);
  // The second run proves that the queue starts again after it has run dry.
  for (int run = 0; run < 2; ++run) {
    Push("event.game.rpReward",
         R"({"list": [{"type": "kill", "rp": 10}, {"type": "headshot", "rp": 5}, {"type": "assist", "rp": 2}]})",
         kGame);
    // Moves the checks away from the moments of change. They fall at 0.5, 1.6 and 2.7 seconds,
    // each within the turn of another award, and at 3.8 seconds nothing may be left.
    StepFor(0.5f);
    for (const char* award : {"Kill +10", "Headshot +5", "Assist +2"}) {
      EXPECT_EQ(TextsIn("Awards").size(), 1u);
      EXPECT_THAT(probe::VisibleTexts(), Contains(award));
      StepFor(1.1f);
    }
    EXPECT_THAT(TextsIn("Awards"), IsEmpty());
  }
}

TEST_F(Hud, TheClockTurnsRedAndTicksThroughTheLastSeconds) {
  const auto timer = ComponentOn<FinishBattleTimer>("Clock");
  int ticks = 0;
  timer->onLowTimeStateEnabledTick.Subscribe([&] { ++ticks; });
  // The ticks add up over the cases. 10 is the first low value and ticks, and -4 is shown as zero
  // and ticks again. A following 0 shows the same second and doesn't tick, and 65 brings the
  // normal colour back. Minutes are not folded into hours, so 7500 seconds read 125:00.
  const struct {
    int seconds;
    const char* text;
    bool isLow;
    int ticks;
  } cases[] = {{7500, "125:00", false, 0}, {11, "00:11", false, 0}, {10, "00:10", true, 1},
               {-4, "00:00", true, 2},     {0, "00:00", true, 2},   {65, "01:05", false, 2}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.seconds);
    Status("solo", {}, expected.seconds);
    EXPECT_THAT(TextsIn("Clock"), ElementsAre(expected.text));
    EXPECT_EQ(ComponentOn<Text>("Time")->GetColor(), expected.isLow ? timer->lowTimeColor : timer->normalColor);
    EXPECT_EQ(ticks, expected.ticks);
  }
}

TEST_F(Hud, HealthWaitsForItsMaximum) {
  Status("solo", {{"me", 0, 0}});
  // Without a maximum there is nothing to measure against, so the label stays at 0 and the 30 is
  // kept until maxHP arrives. Then 30 of 120 fills a quarter of the slider.
  SetStat("currentHp", 30);
  EXPECT_THAT(TextsIn("Health"), ElementsAre("0"));
  SetStat("maxHP", 120);
  EXPECT_THAT(TextsIn("Health"), ElementsAre("30"));
  EXPECT_FLOAT_EQ(ComponentOn<Slider>("Kept")->GetNormalizedValue(), 0.25f);
}

TEST_F(Hud, ASteadyFrameAllocatesNothing) {
  Status("team", {{"me", 0, 3}, {"a", 1, 5}});
  SetStat("maxHP", 100);
  SetStat("currentHp", 70);
  OpenScores();
  const Handle<SceneObject> head = ObjectNamed("Head");
  // Turns the head by one degree a frame, so that the compass has something to redraw in the
  // steady state. The overlay is collected inside the loop, which puts its allocations into the
  // count as well.
  const auto run = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      head->Rotate({0, 1, 0});
      Step();
      World::System<Overlay>().Collect();
    }
  };
  // Lets buffers grow to their working size before anything is measured.
  run(180);
  Push("event.game.kill", R"({"killerId": "me", "targetId": "a"})", kGame);
  // Its pings would be counted too.
  Drop(kGame);
  // Gives the new feed line time to settle before the count begins.
  run(30);

  // Counts from its construction, so it must come after the warm-up and right before the measured
  // frames.
  const AllocationCount allocations;
  run(60);
  EXPECT_EQ(allocations.Count(), 0);
  // 180 + 30 + 60 frames make 270 degrees, and 270 / 360 = 0.75 of the strip. This proves that the
  // compass really moved during the frames that allocated nothing.
  EXPECT_NEAR(ComponentOn<RawImage>("Horizon")->GetUvRect().min.x, 0.75f, 1e-3);
}

using BattleScreen = BattleSceneTest;

TEST_F(BattleScreen, TheDailyTaskShowsOnlyWhereItCounts) {
  Services::Create<metagame::DailyLocationTasksService>();
  Enter();
  Push("event.daily.tasks.location", R"({"tasks": [{"location": "canyon", "task": "kill_5"}]})", kGame);
  // Sends a status with that type and place, then tells whether the goal is on show. Both have to
  // fit: the wrong place hides it, and so does a clan battle in the right place.
  const auto showsTask = [&](const char* type, const char* location) {
    Push("event.game.status", Json{{"battleType", type}, {"location", location}}, kGame);
    return Shows("Goal");
  };
  EXPECT_FALSE(showsTask("solo", "summit"));
  EXPECT_TRUE(showsTask("team", "canyon"));
  EXPECT_FALSE(Shows("Done"));
  // The same task comes again as complete, and the mark must appear without a new status.
  Push("event.daily.tasks.location", R"({"tasks": [{"location": "canyon", "task": "kill_5", "isComplete": true}]})",
       kGame);
  EXPECT_TRUE(Shows("Done"));
  EXPECT_FALSE(showsTask("clan", "canyon"));
}

TEST_F(BattleScreen, TheLeftHandedSettingMirrorsTheControlsOnce) {
  Enter();
  const auto fire = ComponentOn<RectTransform>("Fire");
  const Rect before = fire->ScreenRect();
  const float width = ComponentOn<RectTransform>("Screen")->ScreenRect().size.x;
  // Left is applied twice on purpose, since a mirror that flips at each save would put the button
  // back. Right must then restore the first position.
  for (const bool left : {true, true, false}) {
    SavedSettings::Instance()->leftHandedLayout = left;
    SavedSettings::Save();
    // On a screen 640 wide, a button from 500 to 600 would have to start at 640 - 600 = 40.
    EXPECT_NEAR(fire->ScreenRect().min.x, left ? width - before.Max().x : before.min.x, 0.01);
    EXPECT_EQ(fire->ScreenRect().min.y, before.min.y);
  }
}

TEST_F(BattleScreen, ACommandsButtonIsOffWhileItIsUnderWay) {
  LoadSceneSource(R"(
- name: Watcher
  components: [{SendApiCommandQueueUI: {commandName: game.ready, serverType: GameServer, canUseCommand: "@Usable.SetActive"}}]
- {name: Usable, active: false})");
  // The object is inactive in the source, so seeing it means that the watcher reports its state at
  // the start.
  EXPECT_TRUE(Shows("Usable"));
  // The server now keeps the request without an answer, which holds the command under way until
  // Reply.
  servers.Hold("game.ready");
  Network().Send(ClientApi::battle::ready);
  EXPECT_FALSE(Shows("Usable"));

  // The answer comes while the watcher is hidden and must not reach the button. Once shown, the
  // watcher has to look at the current state again, or the button would stay off for good.
  ObjectNamed("Watcher")->Hide();
  servers.Reply("game.ready");
  Settle();
  EXPECT_FALSE(Shows("Usable"));
  ObjectNamed("Watcher")->Show();
  EXPECT_TRUE(Shows("Usable"));
  EXPECT_THAT(SendApiCommandQueueUI::AllMethods(), Contains("battle/game.ready"));
}

TEST_F(BattleScreen, AMarkerStaysOverItsTargetAndOnItsSideWhenThatIsBehind) {
  LoadSceneSource(R"(
- {name: Eye, components: [Camera]}
- {name: Target, position: [3, 0, 10]}
- name: Screen
  use: widgets/screen
  components: [{Canvas: {referenceResolution: [640, 360]}}]
  children: [{name: Marker, rect: {size: 10}, components: [{ObjectOnCanvas: {target: "@Target", uiCamera: "@Eye"}}]}])");
  // Taken with the target in front and expected for both positions. Behind the camera, dividing by
  // depth flips the sign: 3 / 10 becomes 3 / -10, which would throw the marker to the other side
  // of the screen.
  const Vector3 wanted = ComponentOn<Camera>("Eye")->WorldToScreenPoint({3, 0, 10});
  for (const float z : {10.0f, -10.0f}) {
    ObjectNamed("Target")->SetPosition({3, 0, z});
    Step();
    EXPECT_NEAR(ObjectNamed("Marker")->GetPosition().x, wanted.x, 0.1);
    EXPECT_NEAR(ObjectNamed("Marker")->GetPosition().y, wanted.y, 0.1);
  }
}

}  // namespace
}  // namespace tarvil::battle
