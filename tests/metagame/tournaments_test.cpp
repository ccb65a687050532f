/*
 * Pushes server messages to the solo and group tournament services, then checks which tournament
 * they choose, what they request, and what the frames and screens show. A push changes a service
 * and the open widgets follow it; a click goes the other way and ends as a recorded request.
 * Participants in the pushes are matched to the player by the uuid "me" and to his group by the
 * uuid "owls", both set up by the fixtures. The via fields give seconds from now, negative for the
 * past, so timer lengths are compared with a tolerance.
 */
#include <gmock/gmock.h>

#include "battle/matchmaking/model/matchmaking_service.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/terms.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "metagame/account/model/account_service.h"
#include "metagame/tournaments/group/group_tournament_main.h"
#include "metagame/tournaments/solo/solo_tournament_main.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "shop_tools/shop/shop_main.h"
#include "social/groups/model/group_service.h"
#include "support/find_components.h"
#include "support/log_capture.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::metagame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Asks about the whole hierarchy, so an object that is itself switched on still counts as not
// shown under a hidden parent.
bool IsShown(std::string_view name) { return ObjectNamed(name)->IsActiveInHierarchy(); }
// Tries the name as a path directly below root first, such as "RightSide/GroupName", and searches
// the whole tree only when that finds nothing. A direct child therefore wins over a deeper object
// of the same name. The name has to exist and carry a Text, because the result is used unchecked.
String TextIn(const Handle<SceneObject>& root, std::string_view name) {
  const auto child = root->Find(name);
  return (child ? child : root->FindInTree(name))->GetComponent<Text>()->GetText();
}
String TextOf(std::string_view outer, std::string_view inner) { return TextIn(ObjectNamed(outer), inner); }
// Gives one text per child in child order, without filtering hidden rows, so an ElementsAre on it
// checks the number of rows and their sorting as well as the words.
std::vector<std::string> Column(const Handle<SceneObject>& rows, std::string_view name) {
  std::vector<std::string> texts;
  for (const auto& row : rows->Children()) texts.push_back(TextIn(row, name));
  return texts;
}
// Reads the length the timer was given, not the text it draws. Tests that care about the drawn
// clock compare the text separately.
float TimerLength() { return ComponentOn<ui::ReversTimerUI>("Timer")->delay; }

// Sets up what solo and group tests share. The services are registered before the connection
// opens, so they exist when the account push arrives. Rank index 3 matters later: it is below the
// minimum of 5 that one frame test demands.
class Tournaments : public NetworkTest {
 protected:
  Tournaments() {
    Terms::SetLanguage("English");
    Services::Add(Spawn<social::GroupService>());
    Services::Add(Spawn<ui::PreloadSceneDispatcher>());
    Services::Create<battle::MatchmakingService>();
    Services::Create<battle::RewardService>();
    AccountService::Create();
    servers.answersByDefault = true;
    Connect();
    Push("event.account_info", R"({"yourUUID": "me", "stats": [{"stat": "rankindex", "value": 3}]})");
  }

  // The doubled braces are fmt escapes, so "solo_frame" ends up as {use:
  // metagame/tournaments/solo_frame} inside the screen's children. The frame sits under the Mode
  // object, which is shown explicitly.
  static void OpenFrame(const char* frame) {
    LoadSceneSource(
        fmt::format("- {{name: Screen, use: widgets/screen, children: [{{use: metagame/tournaments/{}}}]}}", frame));
    ObjectNamed("Mode")->Show();
  }
  // Settles after the press so that a request it causes is already recorded when the test counts
  // requests.
  void Click(std::string_view button) {
    ComponentOn<Button>(button)->Click();
    Settle();
  }
};

// The base constructor has run before the service member is created, so the solo service starts
// with an open connection and an account that is already known.
class SoloTournaments : public Tournaments {
 protected:
  void PushTournament(const char* json) { Push("crud_solo_tournament", json); }
  void PushTour(const char* json) { Push("crud_solo_tournament_tour", json); }
  // Uses the tournament id as the participant id too, so joining two tournaments makes two
  // separate records instead of overwriting one.
  void Join(int id) { Push("crud_solo_tournament_participant", Json{{"create", {{"id", id}, {"tournamentId", id}}}}); }
  std::optional<int32_t> Actual() const { return service->actualTournamentIdProp.Get(); }

  // Loads the real scene but replaces the bindings of onExit with a counter, so leaving the screen
  // is only counted and leads nowhere. The selected tournament is set before the screen is
  // entered, because entering is what uses it; tests that open the screen therefore work with
  // tournament 1.
  void OpenScreen() {
    SceneLoader::Load("SoloTournament", LoadMode::Additive);
    screen = The<SoloTournamentMain>();
    screen->onExit.bindings.clear();
    screen->onExit.Subscribe([this] { ++exits; });
    SoloTournamentMain::paramSelectedTournamentId = 1;
    screen->OnEnterPreloadScene();
  }

  const Handle<TournamentSoloService> service = TournamentSoloService::Create();
  Handle<SoloTournamentMain> screen;
  int exits = 0;
};

// Follows the choice through a chain of pushes. Tournament 2 has the earliest date but is already
// going, so 7, dated 200, beats 4, dated 300, and 5, which has no date.
TEST_F(SoloTournaments, TheActualOneIsTheJoinedOneOrElseTheEarliestOpen) {
  PushTournament(R"({"list": [{"id": 5, "state": "registration"},
      {"id": 4, "state": "registration", "startDate": {"epochSeconds": 300}},
      {"id": 7, "state": "registration", "startDate": {"epochSeconds": 200}},
      {"id": 2, "state": "going", "startDate": {"epochSeconds": 100}}]})");
  EXPECT_EQ(Actual(), 7);
  PushTournament(R"({"delete": 7})");
  Join(2);
  // After the delete and the join the choice is still 7. It moves when the update takes 7 out of
  // registration, and then the joined 2 is preferred although 4 is still open. Once 2 is done, 4
  // is next.
  EXPECT_EQ(Actual(), 7);
  PushTournament(R"({"update": {"id": 7, "state": "going"}})");
  EXPECT_EQ(Actual(), 2);
  PushTournament(R"({"update": {"id": 2, "state": "done"}})");
  EXPECT_EQ(Actual(), 4);

  // Registering goes to an open tournament that is not joined yet: first the dated 4, then 5
  // without a date. The Join at the end of each round stands for the server's confirmation and
  // makes the next call move on.
  for (const int id : {4, 5}) {
    service->Register();
    Settle();
    EXPECT_EQ(servers.Requests("tournament.register_solo").back()["tournamentId"], Json(id));
    Join(id);
  }
  // Nothing open is left to enter, so the call sends no request and the count stays at two.
  service->Register();
  Settle();
  EXPECT_EQ(servers.Requests("tournament.register_solo").size(), 2u);
}

// Tournament 3 comes first in the list and has the lower id, yet 8 starts earlier and is entered
// first. Only when 8 is joined does registering pass to 3.
TEST_F(SoloTournaments, RegisteringEntersTheTournamentTheFrameShows) {
  PushTournament(R"({"list": [{"id": 3, "state": "registration", "startDate": {"epochSeconds": 500}},
      {"id": 8, "state": "registration", "startDate": {"epochSeconds": 100}}]})");
  ASSERT_EQ(Actual(), 8);
  service->Register();
  Settle();
  EXPECT_EQ(servers.Requests("tournament.register_solo").back()["tournamentId"], Json(8));

  Join(8);
  service->Register();
  Settle();
  EXPECT_EQ(servers.Requests("tournament.register_solo").back()["tournamentId"], Json(3));
}

TEST_F(SoloTournaments, TheFrameShowsTheOneButtonThatApplies) {
  OpenFrame("solo_frame");
  // Names the active children of Entry, looking at each child's own flag. Comparing the whole list
  // proves that the expected button is shown and that no other is shown beside it.
  const auto shown = [] {
    const auto isShown = [](const auto& object) { return object->IsActiveSelf(); };
    return ObjectNamed("Entry")->Children().Where(isShown).Select([](const auto& one) { return one->name; }).ToVector();
  };
  EXPECT_THAT(shown(), ElementsAre("NoTournament"));
  PushTournament(R"({"list": [
      {"id": 1, "state": "registration", "minRank": 5, "prizePoolCrystals": 70, "startDate": {"epochSeconds": 1, "via": 3600}},
      {"id": 2, "state": "registration", "startDate": {"epochSeconds": 2, "via": 259200}}]})");
  EXPECT_THAT(shown(), ElementsAre("RankRequired"));
  // Tournament 1 starts in 3600 seconds and tournament 2 in 259200. Only the second exceeds
  // 250000, so the timer runs to the start of the tournament without a rank demand, while the
  // button still speaks of the first.
  EXPECT_GT(TimerLength(), 250000);

  // Rank 5 meets a minimum of 5, so the limit is inclusive. The frame then shows no button at all
  // until the entry price is known, and with free tickets the free entry takes the place of the
  // paid one.
  Push("event.account_info.changed", R"({"stats": [{"stat": "rankindex", "value": 5}]})");
  EXPECT_THAT(shown(), IsEmpty());
  Push("solo_tournament_info", R"({"crystalsCost": 15})");
  EXPECT_THAT(shown(), ElementsAre("BuyEntry"));
  EXPECT_EQ(TextOf("Price", "Value"), "15");
  Push("solo_tournament_info", R"({"freeTicketsCount": 2})");
  EXPECT_THAT(shown(), ElementsAre("FreeEntry"));
  EXPECT_EQ(TextOf("FreeEntry", "Label"), "Enter for free (tickets: 2)");
  Join(1);
  EXPECT_THAT(shown(), ElementsAre("SoloRegistered"));
  PushTournament(R"({"update": {"id": 1, "state": "going", "prizePoolCrystals": 80}})");
  EXPECT_THAT(shown(), ElementsAre("OpenSoloTournament"));

  // The prize belongs to the tournament the player joined, so a change to tournament 2 must leave
  // the 80 of tournament 1 on display.
  PushTournament(R"({"update": {"id": 2, "prizePoolCrystals": 999}})");
  EXPECT_EQ(TextOf("Prize", "PrizeValue"), "80");
}

TEST_F(SoloTournaments, BetweenTwoTournamentsTheFrameCountsDownOnlyToAStartToCome) {
  OpenFrame("solo_frame");
  // Both starts lie in the past, 400 and 200 seconds ago, so there is nothing to count down to and
  // the timer is hidden. Tournament 3, 120 seconds ahead, brings it back.
  PushTournament(R"({"list": [{"id": 1, "state": "done", "startDate": {"epochSeconds": 100, "via": -400}},
      {"id": 2, "state": "going", "startDate": {"epochSeconds": 300, "via": -200}}]})");
  EXPECT_FALSE(IsShown("Timer")) << "no next start is known yet";

  PushTournament(R"({"create": {"id": 3, "state": "registration", "startDate": {"epochSeconds": 420, "via": 120}}})");
  EXPECT_TRUE(IsShown("Timer"));
  EXPECT_NEAR(TimerLength(), 120, 2);
  Step();
  EXPECT_NE(TextOf("Timer", "Value"), "00:00");
}

// The shop tab is a static field that outlives a click, so it is reset before each half; otherwise
// a value left by the first press would decide the second. With no crystals the press selects the
// Gems tab and sends nothing. With 15 crystals against a price of 15 it sends the request and
// leaves the field empty.
TEST_F(SoloTournaments, AnEntryThePlayerCannotPayForOpensTheShopOnCrystals) {
  OpenFrame("solo_frame");
  PushTournament(R"({"list": [{"id": 1, "state": "registration", "startDate": {"epochSeconds": 1, "via": 3600}}]})");
  Push("solo_tournament_info", R"({"crystalsCost": 15})");
  shop_tools::ShopMain::focusTabAfterEnable.reset();
  Click("BuyEntry");
  EXPECT_EQ(shop_tools::ShopMain::focusTabAfterEnable, shop_tools::ShopEnableContentType::Gems);
  EXPECT_TRUE(servers.Requests("tournament.register_solo").empty());

  shop_tools::ShopMain::focusTabAfterEnable.reset();
  Push("event.account_info.changed", R"({"stats": [{"stat": "crystals", "value": 15}]})");
  Click("BuyEntry");
  EXPECT_EQ(servers.Requests("tournament.register_solo").size(), 1u);
  EXPECT_FALSE(shop_tools::ShopMain::focusTabAfterEnable);
}

TEST_F(SoloTournaments, TheScreenKeepsTheFinishedTourUntilJustBeforeTheNext) {
  // The tournament is in tour 2, but only tour 1 has been pushed, so the finished tour is what the
  // screen can show. Match 9 has no participant "me" and is passed over for match 10.
  PushTournament(R"({"create": {"id": 1, "state": "going", "tourCount": 3, "currentTour": 2}})");
  PushTour(
      R"({"create": {"id": 1, "tournamentId": 1, "tourNumber": 1, "matches": [{"id": 9}, {"id": 10, "participants": [
      {"id": 1, "position": 2, "winner": true, "user": {"uuid": "me", "nickname": "Me"}},
      {"id": 2, "position": 1, "winner": true, "user": {"nickname": "Ann"}},
      {"id": 3, "position": 4, "winner": false, "user": {"nickname": "Cy"}},
      {"id": 4, "position": 3, "winner": false},
      {"id": 5, "position": 0, "winner": false, "user": {"nickname": "Gone"}}]}]}})");
  OpenScreen();
  // Rows are sorted by position, not by push order or by who won: positions 0 to 3 fill the left
  // panel and 4 goes to the right one. A participant without a user keeps his row with an empty
  // name, and position 0 marks a row as out of position and draws it at half alpha.
  EXPECT_THAT(Column(screen->leftPanelRoot, "Nickname"), ElementsAre("Gone", "Ann", "Me", ""));
  EXPECT_THAT(Column(screen->rightPanelRoot, "Nickname"), ElementsAre("Cy"));
  const auto gone = screen->leftPanelRoot->GetComponentsInChildren<SoloTournamentRowItem>().First()->Value.GetValue();
  EXPECT_TRUE(gone->outOfPosition);
  EXPECT_EQ(gone->alpha, 0.5f);
  EXPECT_TRUE(IsShown("MatchWon"));

  // Tour 2 starts in 30 seconds. Tour 1 is still in view after 20 and tour 2 after 28.5, so the
  // change falls before the start and not on it. Tour 2 came without matches, hence NoMatch.
  PushTour(R"({"create": {"id": 2, "tournamentId": 1, "tourNumber": 2, "startDate": {"via": 30}}})");
  StepFor(20);
  EXPECT_EQ(TextOf("Tour", "TourNumber"), "1");
  StepFor(8.5f);
  EXPECT_EQ(TextOf("Tour", "TourNumber"), "2");
  EXPECT_TRUE(IsShown("NoMatch"));

  // A tour drawn while the screen stays open comes into view too.
  PushTour(R"({"create": {"id": 3, "tournamentId": 1, "tourNumber": 3, "startDate": {"via": 10}}})");
  // This tour starts in 10 seconds; after 6 the old one is still shown and after 7.5 the new one.
  // The switch therefore happens between 4 and 2.5 seconds before the start.
  StepFor(6);
  EXPECT_EQ(TextOf("Tour", "TourNumber"), "2");
  StepFor(1.5f);
  EXPECT_EQ(TextOf("Tour", "TourNumber"), "3");
}

TEST_F(SoloTournaments, APlayerBackFromHisBattleIsShownTheTimeLeftOfTheNextOne) {
  // One number serves as tour id, tour number and match id, which the repeated {0} fills in. The
  // tour started 30 seconds ago, so a correct timer can only come from the battle's finishedVia
  // and not from the start of the tour.
  const auto tourAndBattle = [this](int number, const char* battle, int battleLeft) {
    Push("crud_solo_tournament_tour",
         Json::Parse(fmt::format(R"({{"create": {{"id": {0}, "tournamentId": 1, "tourNumber": {0},
        "startDate": {{"via": -30}}, "matches": [{{"id": {0}, "battleUuid": "{1}",
        "participants": [{{"id": 1, "user": {{"uuid": "me"}}}}]}}]}}}})",
                                 number, battle)));
    Push("crud_battle", Json::Parse(fmt::format(R"({{"create": {{"battleUuid": "{}", "battleType": "tournament_solo",
        "battleState": "active", "finishedVia": {}}}}})",
                                                battle, battleLeft)));
  };
  const auto expectTimeLeft = [](const char* tour, float seconds) {
    EXPECT_EQ(TextOf("Tour", "TourNumber"), tour);
    EXPECT_TRUE(IsShown("JoinBattle"));
    EXPECT_TRUE(IsShown("Timer"));
    EXPECT_NEAR(TimerLength(), seconds, 2);
    EXPECT_NE(TextOf("Timer", "Clock"), "00:00");
  };
  PushTournament(R"({"create": {"id": 1, "state": "going", "tourCount": 2, "currentTour": 1}})");
  tourAndBattle(1, "first", 150);
  OpenScreen();
  Step(2);
  expectTimeLeft("1", 150);

  // He plays the first tour; by the time he is back from its results, the second tour's battle is under way.
  screen->OnExitPreloadScene();
  Push("crud_battle", R"({"update": {"battleUuid": "first", "done": true}})");
  PushTour(
      R"({"update": {"id": 1, "matches": [{"id": 1, "participants": [{"id": 1, "position": 1, "winner": true}]}]}})");
  tourAndBattle(2, "second", 110);
  PushTournament(R"({"update": {"id": 1, "currentTour": 2}})");
  // The results and the second tour arrived while the screen was left. Entering again has to pick
  // up tour 2 and the 110 seconds of its battle, with nothing remaining of the 150 from the first.
  screen->OnEnterPreloadScene();
  Step(2);
  expectTimeLeft("2", 110);
}

TEST_F(SoloTournaments, OnlyThePlayersOwnMatchNamesTheBattleToJoin) {
  PushTournament(R"({"create": {"id": 1, "state": "going", "currentTour": 1}})");
  PushTour(R"({"create": {"id": 1, "tournamentId": 1, "tourNumber": 1, "matches": [
      {"id": 10, "participants": [{"id": 1, "score": 5, "position": 3, "user": {"uuid": "me"}}]}, {"id": 11}]}})");
  OpenScreen();
  EXPECT_TRUE(IsShown("WaitForBattle"));
  // The battle is pushed before any match names it, so the button can appear only once the match
  // with "me" carries the uuid "mine". The uuid "other" on match 11 must not be taken instead.
  Push("crud_battle", R"({"create": {"battleUuid": "mine", "battleState": "active"}})");
  PushTour(R"({"update": {"id": 1, "matches": [
      {"id": 10, "battleUuid": "mine", "participants": [{"id": 1, "score": 40}, {"id": 77}]},
      {"id": 11, "battleUuid": "other"}, {"id": 12}]}})");
  EXPECT_TRUE(IsShown("JoinBattle"));
  // Updates merge by id: the score changes from 5 to 40, the position 3 is kept although the
  // update omits it, and the unknown participant 77 adds no row here.
  EXPECT_THAT(Column(screen->leftPanelRoot, "Score"), ElementsAre("40"));
  EXPECT_THAT(Column(screen->leftPanelRoot, "Place"), ElementsAre("3"));

  // The result names a place but no reward, and the screen offers to leave instead of taking one.
  Push("solo_tournament_result", R"({"tournamentId": 1, "position": 12})");
  EXPECT_TRUE(IsShown("LeaveTournament"));
  EXPECT_FALSE(IsShown("TakeReward"));
}

TEST_F(SoloTournaments, APlayerWhoIsOutIsToldSoWithHisPlaceBesideTheMatchHePlayed) {
  PushTournament(
      R"({"create": {"id": 1, "state": "going", "tourCount": 2, "currentTour": 1, "userCountCurrent": 16}})");
  PushTour(R"({"create": {"id": 1, "tournamentId": 1, "tourNumber": 1, "matches": [{"id": 10, "participants": [
      {"id": 1, "user": {"uuid": "me", "nickname": "Me"}}, {"id": 2, "user": {"nickname": "Ann"}}]}]}})");
  OpenScreen();
  EXPECT_TRUE(IsShown("WaitForBattle"));
  EXPECT_FALSE(IsShown("OverForYou"));
  EXPECT_FALSE(IsShown("FinalPlace"));
  EXPECT_FALSE(IsShown("MatchLost"));

  // He loses the first tour, and the final is drawn without him.
  PushTour(R"({"update": {"id": 1, "matches": [{"id": 10, "participants": [
      {"id": 1, "position": 2, "winner": false}, {"id": 2, "position": 1, "winner": true}]}]}})");
  Push("solo_tournament_result", R"({"tournamentId": 1, "position": 16})");
  PushTour(R"({"create": {"id": 2, "tournamentId": 1, "tourNumber": 2, "startDate": {"via": 1},
      "matches": [{"id": 11, "participants": [{"id": 2, "user": {"nickname": "Ann"}}]}]}})");
  PushTournament(R"({"update": {"id": 1, "currentTour": 2}})");
  // Run three times: just after the loss, after entering the screen again, and with the tournament
  // done. The three seconds of stepping carry the first run past the start of tour 2, which is one
  // second away, so staying on tour 1 proves that an eliminated player keeps his own last match.
  // The rows turn from push order, Me and Ann, to their positions, Ann 1 and Me 2.
  const auto expectTheEnd = [&](const char* moment) {
    SCOPED_TRACE(moment);
    StepFor(3);
    EXPECT_FALSE(IsShown("WaitForBattle"));
    EXPECT_FALSE(IsShown("Timer"));
    EXPECT_TRUE(IsShown("OverForYou"));
    EXPECT_TRUE(IsShown("LeaveTournament"));
    EXPECT_EQ(TextOf("FinalPlace", "FinalPlaceValue"), "16");
    EXPECT_EQ(TextOf("FinalPlace", "FinalPlaceOf"), "of 16");
    EXPECT_TRUE(IsShown("MatchLost"));
    EXPECT_EQ(TextOf("Tour", "TourNumber"), "1");
    EXPECT_THAT(Column(screen->leftPanelRoot, "Nickname"), ElementsAre("Ann", "Me"));
  };
  expectTheEnd("out");
  screen->OnEnterPreloadScene();
  expectTheEnd("back from the results");
  PushTournament(R"({"update": {"id": 1, "state": "done"}})");
  expectTheEnd("the tournament over");
}

// Neither tour has a result here, so the final is waited for until the tournament itself is done.
// That single push has to change the buttons at once, with no step in between, while the place
// stays hidden until its own message comes.
TEST_F(SoloTournaments, AFinalistIsToldTheEndAsSoonAsTheTournamentIsDone) {
  PushTournament(R"({"create": {"id": 1, "state": "going", "tourCount": 2, "currentTour": 2}})");
  for (const int number : {1, 2}) {
    Push("crud_solo_tournament_tour", Json::Parse(fmt::format(R"({{"create": {{"id": {0}, "tournamentId": 1,
        "tourNumber": {0}, "matches": [{{"id": {0}, "participants": [{{"id": 1, "user": {{"uuid": "me"}}}}]}}]}}}})",
                                                              number)));
  }
  OpenScreen();
  Step(2);
  EXPECT_EQ(TextOf("Tour", "TourNumber"), "2");
  EXPECT_TRUE(IsShown("WaitForBattle"));
  EXPECT_TRUE(IsShown("Timer"));
  EXPECT_FALSE(IsShown("LeaveTournament"));

  PushTournament(R"({"update": {"id": 1, "state": "done"}})");
  EXPECT_FALSE(IsShown("WaitForBattle"));
  EXPECT_FALSE(IsShown("Timer"));
  EXPECT_TRUE(IsShown("OverForYou"));
  EXPECT_TRUE(IsShown("LeaveTournament"));
  EXPECT_FALSE(IsShown("FinalPlace"));

  Push("solo_tournament_result", R"({"tournamentId": 1, "position": 1})");
  EXPECT_EQ(TextOf("FinalPlace", "FinalPlaceValue"), "1");
  EXPECT_EQ(TextOf("Tour", "TourNumber"), "2");
  EXPECT_FALSE(IsShown("MatchLost")) << "the final sends nobody on";
}

TEST_F(SoloTournaments, TheScreenLeavesOnceWhenItsTournamentIsGone) {
  PushTournament(R"({"create": {"id": 1, "state": "going"}})");
  OpenScreen();
  // The screen is entered a second time on purpose. If each entry added another reaction to the
  // tournament's removal, the empty list would count two exits instead of one.
  screen->OnEnterPreloadScene();
  PushTournament(R"({"list": []})");
  EXPECT_EQ(exits, 1);
  // Entering with the tournament already gone leaves again, which makes two exits. A hidden screen
  // must not add a third.
  screen->OnEnterPreloadScene();
  Step();
  EXPECT_EQ(exits, 2);

  screen->sceneObject->Hide();
  screen->OnEnterPreloadScene();
  Step(2);
  EXPECT_EQ(exits, 2);
}

// The service member is created before the constructor body runs, so it is in place when the group
// "owls" is announced.
class GroupTournamentsTest : public Tournaments {
 protected:
  GroupTournamentsTest() { Push("event.group.info", R"({"group": {"uuid": "owls"}})"); }

  void PushTournament(const char* json) { Push("crud_group_tournament", json); }
  void PushTour(const char* json) { Push("crud_group_tournament_tour", json); }
  void Join(int id) {
    const Json row = {{"id", id}, {"tournamentId", id}, {"registerUser", {{"nickname", "Ann"}}}};
    Push("crud_group_tournament_participant", Json{{"create", row}});
  }

  const Handle<TournamentGroupService> service = Services::Add(Spawn<TournamentGroupService>());
};

TEST_F(GroupTournamentsTest, APushMakesOneChangeAndADropForgetsTheRegistration) {
  // The empty list beside the create would wipe the table if both were applied; the count of 1
  // shows that the create alone took effect. In the next push the update is the one change: id 3
  // is unknown and adds nothing, and the create of 4 is skipped.
  PushTournament(R"({"create": {"id": 1, "state": "going", "prizePoolCrystals": 10}, "list": []})");
  PushTournament(R"({"update": {"id": 3, "state": "going"}, "create": {"id": 4}})");
  EXPECT_EQ(service->Tournament.Dict.Count(), 1);
  // The prize follows registration. It is 0 with only a going tournament the group has not joined,
  // then 20 from the open one, and 10 once the group belongs to tournament 1.
  EXPECT_EQ(service->GetPrize(), 0);

  PushTournament(R"({"create": {"id": 2, "state": "registration", "prizePoolCrystals": 20}})");
  EXPECT_EQ(service->GetPrize(), 20);
  Join(1);
  PushTournament(R"({"update": {"id": 1, "currentTour": 2}})");
  EXPECT_EQ(service->GetPrize(), 10);
  EXPECT_TRUE(service->IamRegisteredInTournament());
  Drop();
  EXPECT_FALSE(service->IamRegisteredInTournament());
}

TEST_F(GroupTournamentsTest, EachQueryLooksAtTheFirstTournamentOfItsState) {
  PushTournament(R"({"list": [{"id": 1, "state": "going", "currentTour": 1}, {"id": 2, "state": "going"},
      {"id": 3, "state": "registration", "startDate": {"via": 100}}]})");
  // The group joins tournament 2, but the query for its going tournament looks at the first going
  // one, which is 1, and so finds nothing. The actual tournament is then the open 3.
  Join(2);
  EXPECT_EQ(service->GetMyGoingTournament(), nullptr);
  EXPECT_EQ(service->GetActualTournament()->id, 3);
  EXPECT_FALSE(service->IamRegisteredInTournament());
  EXPECT_NEAR(service->GetTimeNextBattle(), 100, 2);

  // The first request is answered normally and the second is refused with 111. Both are sent, but
  // only one log entry is expected, so a refusal is reported and a success is not.
  const LogCapture log;
  auto registration = TournamentGroupService::StartTournamentById(3);
  Settle();
  servers.Fail("tournament.register_group", 111);
  registration = TournamentGroupService::StartTournamentById(3);
  Settle();
  EXPECT_EQ(servers.Requests("tournament.register_group").size(), 2u);
  EXPECT_EQ(log.Count("register_in_group_tournament"), 1);
  Join(3);
  EXPECT_TRUE(service->IamRegisteredInTournament());

  // The group's last match outlasts the group itself; the tour's matches are kept all the same.
  Join(1);
  PushTour(R"({"create": {"id": 1, "tournamentId": 1, "tour": 1, "matches": [
      {"id": 10, "participants": [{"id": 5, "group": {"uuid": "owls"}}, {"id": 6}]}]}})");
  EXPECT_EQ(service->lastMyGroupData->id, 5);
  // Clearing the group changes nothing by itself here; the empty tour update that follows makes
  // the service work out both sides again.
  social::Groups().MyGroupInfoData = nullptr;
  PushTour(R"({"update": {"id": 1}})");
  EXPECT_EQ(service->lastMyGroupData, nullptr);
  EXPECT_EQ(service->lastEnemyGroupData, nullptr);
  EXPECT_EQ(service->lastMatchData.Count(), 1);
}

TEST_F(GroupTournamentsTest, TheFrameSurvivesARefusalAndCountsDownToTheBattle) {
  // Price and tournament are known before the frame opens, so the frame has to read the present
  // state on opening and not wait for the next push.
  Push("group_tournament_info", R"({"crystalsCost": 20})");
  PushTournament(R"({"create": {"id": 1, "state": "registration", "startDate": {"via": 900}}})");
  OpenFrame("group_frame");
  EXPECT_EQ(TextOf("Price", "Value"), "20");
  EXPECT_FALSE(IsShown("Prize"));
  servers.Fail("tournament.register_group", 111);
  Click("RegisterGroup");
  EXPECT_EQ(servers.Requests("tournament.register_group").size(), 1u);
  EXPECT_TRUE(IsShown("RegisterGroup"));

  Join(1);
  EXPECT_TRUE(IsShown("GroupRegistered"));
  EXPECT_EQ(TextOf("RegisteredBy", "Value"), "[]Ann");

  // The rows depend on their order. The second brings no times and still expects the 400 that the
  // first one set. The last falls back to the 900 seconds to the tournament's start, because an
  // expired battle no longer counts.
  const struct {
    const char* fields;
    float seconds;
  } cases[] = {{R"("battleState": "waiting", "expiredVia": 400)", 400},
               {R"("battleState": "active")", 400},
               {R"("battleState": "active", "finishedVia": 200)", 200},
               {R"("battleState": "expired")", 900}};
  for (const auto& [fields, seconds] : cases) {
    SCOPED_TRACE(fields);
    Push("crud_battle", Json::Parse(fmt::format(
                            R"({{"create": {{"battleUuid": "b", "battleType": "tournament_group", {}}}}})", fields)));
    Push("group_tournament_result", R"({"position": 3})");
    EXPECT_NEAR(TimerLength(), seconds, 60);
  }
  EXPECT_EQ(TextOf("LastPlace", "Value"), "3");
}

TEST_F(GroupTournamentsTest, TheFrameFollowsTheBattleFromItsOpeningToItsEnd) {
  PushTournament(R"({"create": {"id": 1, "state": "going", "currentTour": 1, "startDate": {"via": -5}}})");
  Join(1);
  OpenFrame("group_frame");
  // While the battle waits, the count runs to its opening, 20 and not 320; once active, it runs to
  // its end at 300. After it is done the timer returns to the tournament's start, 5 seconds past,
  // which the max below turns into 0.
  const struct {
    const char* push;
    float seconds;
  } steps[] = {
      {R"({"create": {"battleUuid": "b", "battleType": "tournament_group", "battleState": "waiting",
           "expiredVia": 20, "finishedVia": 320}})",
       20},
      {R"({"update": {"battleUuid": "b", "battleState": "active", "finishedVia": 300}})", 300},
      {R"({"update": {"battleUuid": "b", "done": true}})", 0},
  };
  for (const auto& [push, seconds] : steps) {
    SCOPED_TRACE(push);
    Push("crud_battle", push);
    // A start that has passed shows as zero.
    EXPECT_NEAR(std::max(TimerLength(), 0.0f), seconds, 2);
  }
}

TEST_F(GroupTournamentsTest, AGroupBackFromItsBattleIsShownTheTimeLeftOfTheNextOne) {
  PushTournament(R"({"create": {"id": 1, "state": "going", "tourCount": 2, "currentTour": 1}})");
  Join(1);
  // The tour finishes in 900 seconds and the battle earlier, so the expected 150 and 110 show that
  // the battle sets the timer.
  const auto tourAndBattle = [this](int number, const char* battle, int battleLeft) {
    Push("crud_group_tournament_tour", Json::Parse(fmt::format(R"({{"create": {{"id": {0}, "tournamentId": 1,
        "tour": {0}, "startDate": {{"via": -30}}, "finishDate": {{"via": 900}},
        "matches": [{{"id": {0}, "participants": [{{"id": 1, "group": {{"uuid": "owls"}}}}, {{"id": 2}}]}}]}}}})",
                                                               number)));
    Push("crud_battle", Json::Parse(fmt::format(R"({{"create": {{"battleUuid": "{}", "battleType": "tournament_group",
        "battleState": "active", "finishedVia": {}}}}})",
                                                battle, battleLeft)));
  };
  const auto expectTimeLeft = [](const char* tour, float seconds) {
    EXPECT_TRUE(IsShown(tour));
    EXPECT_TRUE(IsShown("JoinBattle"));
    EXPECT_TRUE(IsShown("Timer"));
    EXPECT_NEAR(TimerLength(), seconds, 2);
    EXPECT_NE(TextOf("Timer", "Clock"), "00:00");
  };
  tourAndBattle(1, "first", 150);
  SceneLoader::Load("GroupTournament", LoadMode::Additive);
  const auto screen = The<GroupTournamentMain>();
  screen->OnEnterPreloadScene();
  Step(2);
  // The tour is named by its distance from the last one: tour 1 of 2 is the semifinal and tour 2
  // of 2 the final.
  expectTimeLeft("SemiFinal", 150);

  screen->OnExitPreloadScene();
  Push("crud_battle", R"({"update": {"battleUuid": "first", "done": true}})");
  PushTour(R"({"update": {"id": 1, "matches": [{"id": 1, "participants": [{"id": 1, "battleScore": 9}]}]}})");
  PushTournament(R"({"update": {"id": 1, "currentTour": 2}})");
  tourAndBattle(2, "second", 110);
  screen->OnEnterPreloadScene();
  Step(2);
  expectTimeLeft("Final", 110);
}

TEST_F(GroupTournamentsTest, TheScreenFollowsTheGroupUntilItIsOut) {
  PushTournament(
      R"({"create": {"id": 1, "state": "going", "tourCount": 3, "currentTour": 1, "groupCountCurrent": 8}})");
  Join(1);
  PushTour(R"({"create": {"id": 1, "tournamentId": 1, "tour": 1, "startDate": {"via": 500}, "matches": [
      {"id": 10, "participants": [{"id": 1}]},
      {"id": 11, "participants": [{"id": 2, "group": {"name": "Foxes"}}, {"id": 3, "group": {"uuid": "owls", "name": "Owls"}}]}]}})");
  SceneLoader::Load("GroupTournament", LoadMode::Additive);
  The<GroupTournamentMain>()->OnEnterPreloadScene();
  const auto view = The<GroupTournamentUi>();
  const auto rows = view->participantsScroller->rootScroller;
  // Tells whether the own group leads by the colour of the left side of its card, since the card
  // puts the own group on the left even when the push lists it second.
  const auto weLead = [&] {
    const GroupParticipantsItem& card = *view->participantsItem;
    return card.leftParticipantGroup->GetComponent<Image>()->GetColor() == card.colors->colorLeader;
  };
  // Match 10 has a single participant, and the empty right side is filled with "Bot team".
  EXPECT_THAT(Column(rows, "RightSide/GroupName"), ElementsAre("Bot team", "Owls"));
  EXPECT_EQ(TextOf("OwnMatch", "LeftSide/GroupName"), "Owls");
  EXPECT_FALSE(weLead());
  EXPECT_TRUE(IsShown("WaitForBattle"));
  EXPECT_TRUE(IsShown("Tour"));
  EXPECT_TRUE(IsShown("Timer"));
  EXPECT_FALSE(IsShown("OverForYou"));

  PushTour(R"({"update": {"id": 1, "matches": [{"id": 11, "participants": [{"id": 3, "battleScore": 7}]}]}})");
  EXPECT_TRUE(weLead());
  Push("crud_battle", R"({"create": {"battleUuid": "b", "battleType": "tournament_group", "battleState": "waiting"}})");
  EXPECT_TRUE(IsShown("JoinBattle"));

  PushTournament(R"({"update": {"id": 1, "currentTour": 2}})");
  // Tour 2 holds no participant from "owls", and that is how the screen learns that the group is
  // out. Two of three tours makes this the semifinal.
  PushTour(R"({"create": {"id": 2, "tournamentId": 1, "tour": 2, "startDate": {"via": 60},
      "matches": [{"id": 12, "participants": [{"id": 2, "group": {"name": "Foxes"}}]}]}})");
  EXPECT_TRUE(IsShown("SemiFinal"));
  EXPECT_TRUE(IsShown("LeaveTournament"));
  // A group that is out is told so, and is given no countdown to a battle that it will not play.
  EXPECT_TRUE(IsShown("OverForYou"));
  EXPECT_FALSE(IsShown("WaitForBattle"));
  EXPECT_FALSE(IsShown("Timer"));
  EXPECT_FALSE(IsShown("FinalPlace"));
  Push("group_tournament_result", R"({"position": 3})");
  EXPECT_TRUE(IsShown("FinalPlace"));
  EXPECT_EQ(TextOf("FinalPlace", "FinalPlaceValue"), "3");
  EXPECT_EQ(TextOf("FinalPlace", "FinalPlaceOf"), "of 8");
  // Tour 2 is still 60 seconds away, so the list keeps the two matches of tour 1. It changes to
  // the single Foxes match once the start has come close.
  EXPECT_EQ(rows->Children().Count(), 2);
  // The date follows the wall clock, which stepping does not move.
  service->GetCurrentTour()->startDate->via = 1;
  StepFor(59);
  EXPECT_THAT(Column(rows, "LeftSide/GroupName"), ElementsAre("Foxes"));
  EXPECT_TRUE(IsShown("LeaveTournament"));
  EXPECT_TRUE(IsShown("OverForYou"));
  EXPECT_FALSE(IsShown("Timer"));

  // Once it is done, the place is still among the groups of the tournament it played, not of the next one.
  PushTournament(R"({"create": {"id": 2, "state": "registration", "groupCountCurrent": 2}})");
  PushTournament(R"({"update": {"id": 1, "state": "done"}})");
  EXPECT_EQ(TextOf("FinalPlace", "FinalPlaceValue"), "3");
  EXPECT_EQ(TextOf("FinalPlace", "FinalPlaceOf"), "of 8");
}

}  // namespace
}  // namespace tarvil::metagame
