/*
 * Checks when tutorial hints appear, what they cover, and whether they ever hold a player who can
 * be shot. The fixture samples the hint window and the player's health each time a wait polls its
 * condition, and gathers what it saw in lists that the tests compare at the end. Other tests walk
 * through the hints one by one and compare the progress sent to the server. The last one repeats
 * the newcomer's path on three screen shapes.
 */
#include <set>

#include <gmock/gmock.h>

#include "battle/matchmaking/model/current_game_status.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/rect_transform.h"
#include "journeys/battle_journey.h"
#include "metagame/tutorial/model/tutorial_service.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The records in hintsShown, heldInTheFight and shotBehind grow only during PlayUntil and PlayFor.
// Hints met through Hint or CloseHint alone leave no trace in them.
class TutorialJourney : public BattleJourney {
 protected:
  /// The text of the hint in front, once it has come.
  std::string Hint() {
    // The button is waited for first, so the text is not read before the window is up.
    player->Wait("TutorialHint/Frame/Buttons/Center");
    return metagame::Tutorial()->GetModalWindow()->textMessage->GetText();
  }
  /// What the server was last told.
  std::string StoredProgress() {
    // The case of no request is answered first, because back() needs a list with something in it.
    const auto sent = Server().Requests("user.tutorial.set");
    return sent.empty() ? "" : sent.back()["value"].AsText();
  }

  /// Plays until `done`, watching every frame the hints that come up and whether one holds the input of a player
  /// who can be shot: alive and let into the fight.
  void PlayUntil(const std::function<bool()>& done, std::string_view what, double seconds = drive::Driver::kPatience) {
    // Watch runs before the condition is tested, so a condition may rely on hintsShown already
    // holding a hint that came up in this same poll.
    player->WaitUntil(
        [&] {
          Watch();
          return done();
        },
        what, seconds);
  }
  void PlayFor(double seconds) {
    // Measured in real time. The limit handed on is a second longer than the time to pass, so the
    // wait ends by its condition: 6 seconds are given a limit of 7.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    PlayUntil([&] { return std::chrono::steady_clock::now() >= until; }, "the time passing", seconds + 1);
  }
  bool HintIsUp() const { return metagame::Tutorial()->IsHintUp(); }

  /// Waits for the next hint to settle, and names each object that it tells of and stands over, as "hint: object".
  std::vector<std::string> WhatTheHintCovers() {
    constexpr double kShowSeconds = 0.5;
    Hint();
    // Gives the window time to finish appearing, as its rectangle is measured next and would be
    // wrong in mid-movement.
    player->Sleep(kShowSeconds);
    const auto tutorial = metagame::Tutorial();
    const metagame::HintPlace* place = tutorial->ShownHintPlace();
    // The missing hint is returned as an entry, not as an empty list, since the caller takes an
    // empty list for success.
    if (!place) return {"no hint is up"};
    const Rect hint = RectTransform::Of(tutorial->GetModalWindow()->windowRoot)->ScreenRect();
    const std::string text = tutorial->GetModalWindow()->textMessage->GetText();
    std::vector<std::string> covered;
    for (const Handle<RectTransform>& rect : World::Current().FindComponents<RectTransform>()) {
      const String& name = rect->sceneObject->name;
      // Both conditions must hold: the hint names this object as one it tells of, and the two
      // rectangles overlap on the screen. Covering anything else is allowed.
      if (!place->tellsOf.Contains(name) || !Overlap(hint, rect->ScreenRect())) continue;
      // The text is cut at the first space from index 12 on, which keeps whole words: "The scope
      // brings them closer" becomes "The scope brings". With no such space the whole text stays.
      covered.push_back(fmt::format("{}: {}", text.substr(0, text.find(' ', 12)), name.str()));
    }
    return covered;
  }

  std::vector<std::string> hintsShown;
  /// The hints that held the input of a player who could be shot, and those behind which he lost health.
  std::set<std::string> heldInTheFight, shotBehind;

 private:
  // Takes one sample. The hint is recorded first, because the fight checks below name the current
  // hint by the last entry of hintsShown.
  void Watch() {
    const auto window = metagame::Tutorial()->GetModalWindow();
    const bool up = HintIsUp();
    // One hint may follow another at once.
    const std::string text = up ? window->textMessage->GetText() : "";
    // exchange stores the new text while comparing it with the old, so a hint that stays up for
    // many polls is listed once, and one that replaces another directly is listed too.
    if (up && text != std::exchange(lastHint, text)) hintsShown.push_back(text);
    // The game status is asked for the player only once a battle player exists in the world; in
    // the menu there is none.
    const auto me =
        World::Current().FindComponent<battle::Player>() ? battle::CurrentGameStatus::Get()->GetMyPlayer() : nullptr;
    // Forgetting the text when the hint goes makes a second showing of the same hint count as a
    // new entry.
    if (!up) lastHint.clear();
    // Health is compared only between samples taken under a hint. If it falls from 100 to 60 after
    // a hint closes, the next hint starts from 60 and is not blamed.
    if (!up || !me) return healthUnderHint.reset();
    const int32_t health = me->stats->Get(TypedClientStats::currentHp);
    // A player who is not ready, or whose health is zero, cannot be shot, so a hint may hold the
    // input then.
    if (me->stats->Get(TypedClientStats::isReady) && health > 0) heldInTheFight.insert(hintsShown.back());
    if (healthUnderHint && health < *healthUnderHint) shotBehind.insert(hintsShown.back());
    healthUnderHint = health;
  }

  std::string lastHint;
  // Health at the previous sample, empty while no hint is up or no player exists.
  std::optional<int32_t> healthUnderHint;
};

TEST_F(TutorialJourney, ANewcomerIsHintedIntoTheFirstBattleAndAResetBringsTheHintsBack) {
  SignUp("Newcomer", {}, true);
  player->Tap("Play");
  EXPECT_THAT(Hint(), HasSubstr("Turn the carousel"));
  CloseHint();

  // The bots are stopped before the battle starts, so reading its three hints here costs no
  // health.
  Server().Control({{"holdFire", true}});
  player->Tap("StartBattle");
  EXPECT_THAT(Hint(), HasSubstr("Drag to aim"));
  CloseHint();
  EXPECT_THAT(Hint(), HasSubstr("The scope brings them closer"));
  CloseHint();
  EXPECT_THAT(Hint(), HasSubstr("When you are down"));
  player->Sleep(0.3);
  Picture("tutorial_respawn");
  CloseHint();
  WaitForBattle();
  // The last three names match the three battle hints just closed, in the same order.
  EXPECT_EQ(StoredProgress(), "sign_up,first_run,mode_selection,battle_aim,battle_scope,battle_respawn");

  player->Key("Escape");
  player->Tap("Leave");
  WaitForMenu();
  TapPastPopUps("Settings");
  player->Tap("GeneralTab");
  player->Tap("ResetTutorialButton");
  player->Tap("ResetQuestion/Frame/Buttons/Right");
  player->WaitUntil([] { return metagame::Tutorial()->GetIsTutorialReset(); }, "the reset");
  EXPECT_FALSE(drive::Driver::Sees("ResetTutorialButton")) << "nothing is left to reset";
  // Leaves time for the reset to reach the server before the last stored value is read.
  player->Sleep(0.5);
  EXPECT_EQ(StoredProgress(), "");

  player->Key("Escape");
  EXPECT_THAT(Hint(), HasSubstr("Welcome, marksman"));
}

TEST_F(TutorialJourney, AtTheFirstStartTheDailyRewardsWaitForTheWelcomeToBeRead) {
  constexpr double kLongerThanTheDailyWait = 5;
  // Has to be set before Launch, as the test is about what the window does by itself from the
  // start.
  dailyWindowOpensByItself = true;
  Launch();
  player->Tap("AcceptTerms");
  CloseHint();
  player->Type("Nickname", "Newcomer");
  player->Tap("CreatePlayer");
  SkipHints(false);
  WaitForMenu();
  EXPECT_THAT(Hint(), HasSubstr("Welcome, marksman"));
  player->Sleep(kLongerThanTheDailyWait);
  EXPECT_FALSE(drive::Driver::Sees("DailyWindow")) << "one window at a time";
  CloseHint();
  // The window does come once the welcome is closed, so the hint delays it and does not cancel it.
  player->Wait("TaskRow/Take");
}

TEST_F(TutorialJourney, ANewcomerWhoReadsTheHintsSlowlyIsNeverShotBehindOneAndMeetsEachOnce) {
  constexpr double kReadingSeconds = 6;
  SignUp("Slow reader", {}, true);
  player->Tap("Play");
  CloseHint();

  // The bots fight as they do, however strong they are.
  player->Tap("StartBattle");
  for (const char* hint : {"Drag to aim", "The scope brings them closer", "When you are down"}) {
    // Polling through PlayUntil rather than Hint keeps the samples going while the hint is
    // awaited. The check for an empty list protects back() before the first hint.
    PlayUntil([&] { return !hintsShown.empty() && hintsShown.back().find(hint) != std::string::npos; }, hint);
    PlayFor(kReadingSeconds);
    EXPECT_TRUE(drive::Driver::Sees("Preparation")) << "the fight waits for the reader";
    CloseHint();
  }
  PlayUntil([] { return !drive::Driver::Sees("Preparation"); }, "the fight beginning");
  // Some seconds of the real fight are sampled as well, so a hint that came up late would be
  // caught.
  PlayFor(kReadingSeconds);

  // The hints were met, and the next battle has none.
  player->Key("Escape");
  player->Tap("Leave");
  WaitForMenu();
  TapPastPopUps("Play");
  player->Tap("StartBattle");
  // Preparation must be seen before its end is awaited; otherwise the next condition would already
  // be true before the battle loads.
  PlayUntil([] { return drive::Driver::Sees("Preparation"); }, "the next battle");
  PlayUntil([] { return !drive::Driver::Sees("Preparation"); }, "the next fight beginning");
  EXPECT_THAT(heldInTheFight, IsEmpty());
  EXPECT_THAT(shotBehind, IsEmpty());
  // ElementsAre demands exactly these three in this order, so a hint repeated in either battle
  // adds an entry and fails the test.
  EXPECT_THAT(hintsShown, ElementsAre(HasSubstr("Drag to aim"), HasSubstr("The scope brings them closer"),
                                      HasSubstr("When you are down")));
}

struct Screen {
  int width, height;
};

/// A new player on a screen of each shape, which the hints meet clear of what they tell of.
class HintPlaces : public TutorialJourney, public testing::WithParamInterface<Screen> {};

TEST_P(HintPlaces, NoHintOfTheFirstHourCoversWhatItTellsOf) {
  std::vector<std::string> covered;
  // Notes what the hint covers before closing it, since its place can be measured only while it is
  // up. Each call uses up one hint, so the calls must match the order in which hints come.
  const auto look = [&] {
    for (std::string& found : WhatTheHintCovers()) covered.push_back(std::move(found));
    CloseHint();
  };
  // Kept short so that the battle soon ends and the path goes on to the results. It is text
  // because it is passed as a server argument.
  constexpr const char* kShortBattleSeconds = "10";
  StartServer({"--battle-seconds", kShortBattleSeconds});
  Launch({.width = GetParam().width, .height = GetParam().height});
  player->Tap("AcceptTerms");
  look();
  player->Type("Nickname", "Reader");
  player->Tap("CreatePlayer");
  SkipHints(false);
  WaitForMenu();
  look();
  player->Tap("Play");
  look();
  player->Tap("StartBattle");
  // The three are those for aiming, the scope and being down.
  for (int battleHints = 3; battleHints > 0; --battleHints) look();
  look();
  TapPastPopUps("Continue");
  WaitForMenu();
  TapPastPopUps("Social");
  player->Tap("Next");
  look();
  // Checked once at the end, so a failure lists the findings from the whole path instead of
  // stopping at the first.
  EXPECT_THAT(covered, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, HintPlaces, testing::Values(Screen{1280, 720}, Screen{1024, 768}, Screen{2340, 1080}),
                         [](const testing::TestParamInfo<Screen>& screen) {
                           // Names each run by its screen, such as 1280x720. Test names must be
                           // unique and made of letters, digits or underscores, which this form
                           // satisfies.
                           return fmt::format("{}x{}", screen.param.width, screen.param.height);
                         });

}  // namespace
}  // namespace tarvil
