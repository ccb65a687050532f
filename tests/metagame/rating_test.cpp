/*
 * Loads the whole Rating scene against a scripted server and checks its tables, page switching,
 * weekly countdown, weekly rewards and weekly tops, along with a picture view. The fixture
 * registers the services and connects before loading the scene, as the screen starts to work on
 * load. Most tests script a reply, choose a tab and read the row texts. Others interrupt a fill or
 * finish loads out of order, to check that older work does not overwrite newer.
 */
#include <gmock/gmock.h>

#include "core/game_state/game_info.h"
#include "core/server_data/preload_server_constants_service.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/terms.h"
#include "engine/ui/text/text.h"
#include "metagame/rating/cards/picture_views.h"
#include "metagame/rating/rating_main.h"
#include "metagame/rating/weekly/week_countdown.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "social/clans/model/clan_service.h"
#include "social/groups/model/group_service.h"
#include "ui/tabs/tab_group.h"

namespace tarvil::metagame {
namespace {

using testing::ElementsAre;
using Mode = RatingMain::RatingMode;

String TextOf(const Handle<SceneObject>& root, std::string_view name) {
  return root->FindInTree(name)->GetComponent<Text>()->GetText();
}

class Rating : public NetworkTest {
 protected:
  // The account id "me" is what a row's uuid is compared with for the highlight. Default answers
  // cover the requests a test does not script, and Settle() lets the opening ones finish.
  Rating() {
    Terms::SetLanguage("English");
    GameInfo::Get().AccountInfo = AccountInfo{.yourUUID = "me"};
    Services::Add(Spawn<PreloadServerConstantsService>());
    Services::Add(Spawn<social::GroupService>());
    Services::Add(Spawn<social::ClanService>());
    servers.answersByDefault = true;
    Connect();
    SceneLoader::Load("Rating", LoadMode::Additive);
    screen = world.FindComponent<RatingMain>();
    Settle();
  }

  // The table fills over several steps, so settling alone is not enough; the 60 extra steps let
  // short lists finish.
  void Show(Mode mode) {
    screen->ShowRating(mode);
    Settle();
    Step(60);
  }
  // Gives one named text from each row, in table order.
  std::vector<std::string> Column(std::string_view name) const {
    std::vector<std::string> texts;
    for (const auto& row : screen->table->Items()) texts.push_back(TextOf(row->sceneObject, name));
    return texts;
  }

  Handle<RatingMain> screen;
};

TEST_F(Rating, RowsShowWhatTheServerSentAndNothingOfTheirLastUse) {
  servers.Reply("rating.solo.total", R"({"list": [
      {"position": 1, "user": {"nickname": "B", "group": {"name": "A"}},
       "insigniaList": [{"insigniaId": "cup_topweeksolo", "count": 2}]},
      {"position": 2, "user": {"uuid": "me", "nickname": "Me"}}, {"position": 3}]})");
  Show(Mode::soloTotal);
  // The group name goes in brackets directly before the nickname: A and B give [A]B. An entry
  // without a user gives an empty name.
  EXPECT_THAT(Column("Name"), ElementsAre("[A]B", "Me", ""));
  EXPECT_THAT(Column("Count"), ElementsAre("2", "0", "0"));
  EXPECT_TRUE(screen->table->Items()[1]->sceneObject->Find("Highlight")->IsActiveSelf());
  EXPECT_FALSE(screen->table->Items()[0]->sceneObject->Find("Highlight")->IsActiveSelf());

  // The first row showed 2 cups a moment ago. This list has no insignia, so the count must go back
  // to 0 and not keep the old value.
  servers.Reply("rating.solo.total", R"({"list": [{"position": 1}, {"position": 2}, {"position": 3}]})");
  Show(Mode::soloTotal);
  EXPECT_THAT(Column("Count"), ElementsAre("0", "0", "0"));

  // Five billion does not fit in 32 bits, so this checks that the score stays wide all the way to
  // the label. The digits are grouped in threes.
  servers.Reply("rating.group.week_current", R"({"list": [{"position": 1, "score": 5000000000}]})");
  Show(Mode::groupWeek);
  EXPECT_THAT(Column("Score"), ElementsAre("5 000 000 000"));
}

TEST_F(Rating, ANewTabStopsTheFillOfTheOldOne) {
  Json reply;
  // With 2000 rows the fill cannot end in one go, which leaves time to switch tabs in the middle
  // of it.
  for (int position = 1; position <= 2000; ++position) reply["list"].Add({{"position", position}});
  servers.Reply("rating.solo.total", reply.Dump().c_str());
  screen->ShowRating(Mode::soloTotal);
  ASSERT_TRUE(StepUntil([&] { return !screen->table->Items().empty(); }));
  // The fill must have started but not finished, or the switch below would interrupt nothing.
  ASSERT_LT(screen->table->Items().Count(), 2000);

  Show(Mode::groupTotal);
  // The group list has no scripted entries, so any row found here would be left over from the solo
  // fill.
  EXPECT_THAT(Column("Name"), ElementsAre());
}

TEST_F(Rating, OpensOnceOnThePageThatWasAskedFor) {
  // The wish is kept in a static field, so it can be set before the screen is entered. It is
  // cleared once used, as the last check shows.
  RatingMain::showStartRatingMode = ShowRatingUi::ShowType::Clan;
  screen->OnEnterPreloadScene();
  Settle();
  EXPECT_EQ(TextOf(screen->sceneObject, "PageTitle"), "Clans");
  EXPECT_EQ(TextOf(ObjectNamed("NextPage"), "Label"), "Groups");
  // One request shows that the clan page is loaded directly and only once.
  EXPECT_EQ(servers.Requests("rating.clan.total").size(), 1u);
  EXPECT_FALSE(RatingMain::showStartRatingMode);
}

TEST_F(Rating, TheWeeksCountdownChangesItsWordsAsItRunsOut) {
  ObjectNamed("Rewards")->Show();
  const auto timer = ComponentOn<TimerLabel>("TimeLeft");
  // One step passes before the text is read, so a little time has gone. 25 h plus 1 s is then
  // still above 25 h and reads 1 d 1 h, while a plain 60 has dropped below a minute and reads 59
  // s.
  const std::pair<int, const char*> cases[] = {
      {25 * 3600 + 1, "1 d 1 h left"}, {30 * 60 + 1, "0 h 30 min left"}, {60, "59 s left"}, {0, "0 s left"}};
  for (const auto& [seconds, text] : cases) {
    timer->StartTimer(seconds);
    Step();
    EXPECT_EQ(TextOf(timer->sceneObject, "TimeLeft"), text);
  }
  // The last case was 0, and a timer that has run out switches itself off.
  EXPECT_FALSE(timer->IsEnabled());
}

TEST_F(Rating, AWeeklyTabListsWhatItsPlacesWinOnceTheLobbysTablesHaveCome) {
  const auto recruits = ComponentOn<ui::TabGroupItem>("Recruits");
  const auto ranges = ObjectNamed("Rewards")->FindInTree("Content");
  recruits->Select();
  Settle();
  EXPECT_EQ(ranges->ChildCount(), 0) << "nothing before the lobby's tables";

  const auto constants = Services::Get<PreloadServerConstantsService>();
  // The tables are filled in before IsValid is set, so valid tables are never seen empty.
  constants->ModelConfig = network::ModelConfig{};
  constants->ModelConfig->soloBeginnerWeekRewards = RangeRewardList{
      .list = {RangeRewardEntry{.range = RangeFromTo{.from = 1, .to = 1},
                                .reward = WeekReward{.crystals = 500, .insigniaName = "cup_topweeksolo"}},
               RangeRewardEntry{.range = RangeFromTo{.from = 2, .to = 10}, .reward = WeekReward{.crystals = 50}},
               RangeRewardEntry{}}};
  constants->IsValid = true;
  // Going to another tab and back makes the Recruits tab build its list again, now with the tables
  // present.
  ComponentOn<ui::TabGroupItem>("Total")->Select();
  recruits->Select();
  Settle();

  ASSERT_EQ(ranges->ChildCount(), 3);
  const struct {
    const char* places;
    const char* crystals;
    // A range with equal ends shows one number, so 1 to 1 gives "1" and 2 to 10 gives "2–10". The
    // empty entry still gets a row, with zeros and no insignia.
    bool insignia;
  } rows[] = {{"1", "500", true}, {"2–10", "50", false}, {"0", "0", false}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto row = ranges->GetChild(i);
    EXPECT_EQ(TextOf(row, "Places"), rows[i].places);
    EXPECT_EQ(TextOf(row, "Crystals"), rows[i].crystals);
    EXPECT_EQ(row->Find("Insignia")->IsActiveSelf(), rows[i].insignia);
  }
}

TEST_F(Rating, AWeeklyTopKeepsItsRowsAfterAnErrorAndSaysWhenNobodyIsListed) {
  servers.Reply("rating.solo.week_prev", R"({"list": [{"user": {"nickname": "Ann"}}, {"position": 2}]})");
  LoadSceneSource("- {name: Menu, use: widgets/screen, children: [use: metagame/rating/weekly_tops]}");
  Settle();
  // The first load has succeeded by now. The next one fails, and the two rows already shown must
  // stay.
  servers.Fail("rating.solo.week_prev", 100);
  Push("event.account_info", "{}");

  const auto rows = ObjectNamed("WeeklyTops")->FindInTree("Leaders");
  ASSERT_EQ(rows->ChildCount(), 2);
  EXPECT_EQ(TextOf(rows->GetChild(0), "Name"), "Ann");
  // All four lists must ask again at the account record, each for five places and without the
  // player's own.
  for (const char* command : {"rating.solo.week_prev", "rating.solo.kills.week_prev",
                              "rating.group_tournament.week_prev", "rating.clan.week_prev"}) {
    SCOPED_TRACE(command);
    const auto sent = servers.Requests(command);
    ASSERT_EQ(sent.size(), 2u) << "once when shown and again at the account record";
    EXPECT_EQ(sent[1]["withMe"], false);
    EXPECT_EQ(sent[1]["count"], 5);
  }
  EXPECT_FALSE(ObjectNamed("WeeklyTops")->FindInTree("Empty")->IsActiveSelf());

  // A reply without entries is a valid answer, unlike an error, so it clears the rows and brings
  // up the empty notice.
  servers.Reply("rating.solo.week_prev", "{}");
  Push("event.account_info", "{}");
  EXPECT_EQ(rows->ChildCount(), 0);
  EXPECT_TRUE(ObjectNamed("WeeklyTops")->FindInTree("Empty")->IsActiveSelf()) << "an empty week says so";
}

// Hands out tasks that end only when the test sets their result, so the test decides the order.
// Looking up a name creates its entry, and a std::map does not move existing entries when others
// are added.
struct SlowSprites : ui::AsyncSpriteDataSet {
  Task<Ref<Sprite>> LoadSpriteByNameAsync(String name) override { return loads[name].GetTask(); }

  std::map<String, TaskSource<Ref<Sprite>>> loads;
};

TEST_F(Rating, APictureViewShowsOnlyItsLatestRequest) {
  const auto sprites = MakeRef<SlowSprites>();
  const auto view = Spawn<AsyncSpriteUI>();
  view->spriteDataSet = sprites;
  Ref<Sprite> shown;
  view->onSpriteChange.Subscribe([&](const Ref<Sprite>& sprite) { shown = sprite; });
  const auto older = MakeRef<Sprite>(), newer = MakeRef<Sprite>();

  view->LoadSpriteAsync("older");
  view->LoadSpriteAsync("newer");
  sprites->loads["newer"].SetResult(newer);
  // The older load ends last. Its sprite must be dropped, or it would replace the newer one.
  sprites->loads["older"].SetResult(older);

  EXPECT_EQ(shown, newer);
}

}  // namespace
}  // namespace tarvil::metagame
