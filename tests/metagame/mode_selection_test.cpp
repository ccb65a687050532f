/*
 * Runs the mode selection screen with its four battle frames, solo, team, group and clan, each
 * holding a list of location cards. The fixture scripts the server's locations and connects, and
 * Open() then builds the scene and sends the player's stats. Tests that change saved settings,
 * scene data or replies do so before Open(), since the cards are made from them. After that they
 * press, scroll or push events and look at the cards, the focused mode and the panels.
 */
#include <gmock/gmock.h>

#include "content/bundles/load_asset_bundle_utils.h"
#include "core/game_state/update_events_from_server.h"
#include "core/server_data/preload_server_constants_service.h"
#include "core/services/service_templates.h"
#include "core/settings/saved_settings.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/input_system.h"
#include "engine/ui/input/probe.h"
#include "metagame/daily/model/daily_services.h"
#include "metagame/mode_selection/locations_scroller.h"
#include "metagame/mode_selection/mode_selection_scroller.h"
#include "metagame/mode_selection/mode_widgets.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "social/groups/model/group_service.h"

namespace tarvil::metagame {
namespace {

using testing::ElementsAre;

class ModeSelection : public NetworkTest {
 protected:
  // The services exist and the replies are in place before Connect(), so nothing sent on
  // connecting finds them absent. The minimum levels of 0, 2 and 5 lie on both sides of the
  // default rank of 2.
  ModeSelection() {
    UpdateEventsFromServer::Get();
    Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<PreloadServerConstantsService>());
    Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<social::GroupService>());
    Services::Create<DailyLocationTasksService>();
    for (const char* command : {"user.insignias", "model.rep_ratings", "model.config"}) servers.Reply(command);
    servers.Reply("model.locations", R"({"list": [
        {"name": "summit", "minPlayerLevel": 5}, {"name": "atlantis", "minPlayerLevel": 0},
        {"name": "warehouse", "minPlayerLevel": 2, "difficulty": "easy", "maxPlayer": 6, "maxPlayerGroup": 3},
        {"name": "canyon", "minPlayerLevel": 2}]})");
    Connect();
  }

  // The default stats put the player at rank 2. The selector is initialised before the account
  // record is pushed, and the wait comes after it.
  void Open(const char* stats = R"([{"stat": "rankindex", "value": 2}])") {
    LoadSceneSource(R"(
- name: Screen
  use: widgets/screen
  components:
    - ModeSelectionScroller: {startFocusModeSelectionScrollerFrame: "@Solo", rootScroller: "@Modes", canvasRectTransform: "@"}
  children:
    - name: Modes
      rect: {}
      children:
        - {name: Solo, use: metagame/mode_selection/battle_frame, type: solo, icon: flag, dialog: "@Question"}
        - {name: Team, use: metagame/mode_selection/battle_frame, type: team, icon: flag, sides: true}
        - {name: Group, use: metagame/mode_selection/battle_frame, type: group, icon: flag, needsGroup: true}
        - {name: Clan, use: metagame/mode_selection/battle_frame, type: clan, icon: flag}
    - {name: Question, use: ui/question_dialog})");
    carousel = ComponentOn<ModeSelectionScroller>("Screen");
    carousel->InitSelector();
    Push("event.account_info", Json{{"yourUUID", "me"}, {"stats", Json::Parse(stats)}});
    // An ASSERT in a helper ends only the helper and not the calling test, so a timeout here is
    // followed by further failures in the test body.
    ASSERT_TRUE(
        StepUntil([] { return In("Clan", "Locations")->GetComponent<ModeSelectionLocationsScroller>()->IsInit(); }));
    // Two steps are few enough for the first mode's panels to be still moving, which the panel
    // test relies on.
    Step(2);
  }

  static Handle<SceneObject> In(const char* outer, const char* inner) { return ObjectNamed(outer)->FindInTree(inner); }
  // Every mode has its own card for a location, so a card is found by mode and then by name.
  static Handle<ModeSelectionInfoByMode> Card(const char* mode, const char* location) {
    return In(mode, location)->GetComponent<ModeSelectionInfoByMode>();
  }
  // The names come in child order, so tests can check the sorting as well as the contents.
  static std::vector<String> Cards() {
    return In("Solo", "Content")->Children().Select([](const auto& card) { return card->name; }).ToVector();
  }
  static bool IsLocked(const char* location) { return Card("Solo", location)->lockLevel->sceneObject->IsActiveSelf(); }
  static bool IsShown(const char* mode) { return In(mode, "Mode")->IsActiveSelf(); }
  // The 1.1 seconds let the slide finish. A second press during a slide is ignored, so tests that
  // chain slides need this wait.
  void Slide(void (ModeSelectionScroller::*press)()) {
    std::invoke(press, *carousel);
    StepFor(1.1f);
  }

  Handle<ModeSelectionScroller> carousel;
};

TEST_F(ModeSelection, CardsComeByRankAndSayWhatThePlayerCanDo) {
  // The task arrives before any card exists, so a card has to pick up the state already known when
  // it is made.
  Push("event.daily.tasks.location", R"({"tasks": [{"location": "canyon"}]})");
  Open();
  // The minimum levels are 2, 2 and 5. Warehouse and canyon tie and appear in the order of the
  // server's reply.
  EXPECT_THAT(Cards(), ElementsAre("warehouse", "canyon", "summit"));
  EXPECT_FALSE(IsLocked("canyon"));
  // Canyon needs level 2 and the player has 2, so it is open, but it offers a download in place of
  // a start.
  EXPECT_TRUE(Card("Solo", "canyon")->buttonDownloadScene->IsActiveSelf());
  EXPECT_FALSE(Card("Solo", "canyon")->buttonStartScene->IsActiveSelf());
  // Summit needs 5 against the player's 2. A locked card does not offer the download either.
  EXPECT_TRUE(IsLocked("summit"));
  EXPECT_FALSE(Card("Solo", "summit")->buttonDownloadScene->IsActiveSelf());
  EXPECT_TRUE(In("Solo", "DownloadAll")->IsActiveSelf());

  EXPECT_EQ(Card("Solo", "warehouse")->battleType->GetText(), "FREE-FOR-ALL");
  EXPECT_EQ(Card("Solo", "warehouse")->maxPlayers->GetText(), "6");
  // The same location reads differently by mode: solo shows maxPlayer, 6, while team shows
  // maxPlayerGroup for both sides, 3 vs 3.
  EXPECT_EQ(Card("Team", "warehouse")->maxPlayers->GetText(), "3 vs 3");

  EXPECT_FALSE(In("warehouse", "DailyTask")->IsActiveSelf());
  EXPECT_TRUE(In("canyon", "DailyTask")->IsActiveSelf());
  EXPECT_FALSE(In("canyon", "TaskDone")->IsActiveSelf());
  // This time the cards already exist, so the mark has to change in place without the screen being
  // opened again.
  Push("event.daily.tasks.location", R"({"tasks": [{"location": "canyon", "isComplete": true}]})");
  EXPECT_TRUE(In("canyon", "TaskDone")->IsActiveSelf());

  Card("Solo", "warehouse")->OnPressButtonInfo();
  EXPECT_THAT(std::string(ComponentOn<ui::ModalQuestionWindow>("Question")->textMessage->GetText()),
              testing::StartsWith("Every sniper"));
}

TEST_F(ModeSelection, AHiddenLocationHasNoCardAndAnUnknownRankCountsAsTheFirst) {
  const auto scenes = content::LoadAssetBundleUtils::LoadScenesInfoAsync();
  ASSERT_TRUE(StepUntil([&] { return scenes.IsDone(); }));
  // The scene info is loaded and changed before Open(). The card disappears only because the
  // screen reads this same loaded object.
  scenes.Result()->Find("canyon")->isShowInModeSelectionScene = false;
  // The remembered location is the one just hidden, so the screen has to fall back to the first
  // card, warehouse, and save that instead.
  SavedSettings::Instance()->modeSelectionLastScene = "canyon";
  // These stats hold no rankindex. The player then counts as having the first rank, which is below
  // the 2 that warehouse needs.
  Open(R"([{"stat": "money", "value": 1}])");
  EXPECT_THAT(Cards(), ElementsAre("warehouse", "summit"));
  EXPECT_TRUE(IsLocked("warehouse"));
  EXPECT_EQ(SavedSettings::Load()->modeSelectionLastScene, "warehouse");
}

TEST_F(ModeSelection, WithoutTheServersLocationsTheListIsEmpty) {
  // This replaces the constructor's reply. Open() still waits for the scroller to report that it
  // is initialised, so a failed list must not hold the screen up.
  servers.Fail("model.locations", 100);
  Open();
  EXPECT_TRUE(Cards().empty());
}

TEST_F(ModeSelection, TheCarouselGoesRoundAndIgnoresPressesDuringASlide) {
  Open();
  carousel->OnFocusNextFrame();
  // Ten steps leave the slide to Team unfinished, so the press that follows is dropped. Had it
  // counted, Solo would be in focus again.
  Step(10);
  Slide(&ModeSelectionScroller::OnFocusPrevious);
  EXPECT_TRUE(IsShown("Team"));
  EXPECT_FALSE(IsShown("Solo") || IsShown("Clan"));

  Slide(&ModeSelectionScroller::OnFocusNextFrame);
  EXPECT_TRUE(In("Group", "NeedsGroup")->IsActiveInHierarchy());
  Push("event.group.info", R"({"group": {"uuid": "g1", "participants": [{}, {}]}})");
  // With four modes, four steps back make a full circle: Group, Team, Solo, Clan, Group.
  for (int slides = 0; slides < 4; ++slides) Slide(&ModeSelectionScroller::OnFocusPrevious);
  EXPECT_TRUE(IsShown("Group"));
  EXPECT_FALSE(In("Group", "NeedsGroup")->IsActiveSelf());
  // The focused frame must end in the middle of the canvas, give or take 1.
  EXPECT_NEAR(ObjectNamed("Group")->GetPosition().x, carousel->canvasRectTransform->ScreenRect().Center().x, 1);
}

TEST_F(ModeSelection, LeftAndRightTurnTheModesAndTheWheelTheLocations) {
  Open();
  const auto press = [this](const char* key) {
    InputSystem::Get().KeyDown(key);
    InputSystem::Get().KeyUp(key);
    StepFor(1.1f);
  };
  press("Right");
  EXPECT_TRUE(IsShown("Team"));
  // From Team the first press leads to Solo and the second goes round the end to Clan. The next
  // Right comes back round to Solo.
  press("Left");
  press("Left");
  EXPECT_TRUE(IsShown("Clan"));
  press("Right");
  ASSERT_TRUE(IsShown("Solo"));

  // The focused location is read from the saved settings, so this also checks that scrolling
  // updates them.
  const auto focused = [] { return SavedSettings::Instance()->modeSelectionLastScene; };
  const String first = focused();
  // The wheel event needs a point over the list, and the centre of its visible part is sure to be
  // inside it.
  const Vector2 list = probe::VisibleRect(In("Solo", "Viewport")).Center();
  InputSystem::Get().Wheel(list, {0, -1});
  StepFor(1);
  const String next = focused();
  EXPECT_NE(next, first);
  InputSystem::Get().Wheel(list, {0, 1});
  StepFor(1);
  EXPECT_EQ(focused(), first);
}

TEST_F(ModeSelection, AModesPanelsComeInWithTheFocusAndGoWithIt) {
  Open();
  // An x of 0 is the resting place. Left panels wait at negative x and right panels at positive x.
  const auto leftAt = [](const char* mode) {
    return In(mode, "Left")->GetComponent<RectTransform>()->GetAnchoredPosition().x;
  };
  const auto rightAt = [](const char* mode) {
    return In(mode, "Right")->GetComponent<RectTransform>()->GetAnchoredPosition().x;
  };
  const auto actions = [](const char* mode) { return In(mode, "Actions")->GetComponent<CanvasGroup>()->GetAlpha(); };
  // The first mode's panels are still on their way in.
  EXPECT_LT(leftAt("Solo"), 0);
  StepFor(1);
  EXPECT_EQ(leftAt("Solo"), 0);
  EXPECT_EQ(rightAt("Solo"), 0);
  EXPECT_EQ(actions("Solo"), 1);

  carousel->OnFocusNextFrame();
  // After 0.2 s both modes are in motion: Solo's panels are on their way out and Team's have not
  // arrived yet.
  StepFor(0.2f);
  EXPECT_LT(leftAt("Solo"), 0);
  EXPECT_GT(rightAt("Solo"), 0);
  EXPECT_LT(leftAt("Team"), 0);
  StepFor(1.1f);
  EXPECT_EQ(leftAt("Team"), 0);
  EXPECT_EQ(rightAt("Team"), 0);
  EXPECT_EQ(actions("Team"), 1);
  EXPECT_FALSE(IsShown("Solo"));
}

TEST_F(ModeSelection, ATournamentsButtonNotesItsKindAndExplainsIt) {
  LoadSceneSource(R"(
- name: Screen
  use: widgets/screen
  children:
    - {name: Rules, use: metagame/mode_selection/tournament_rules_button, type: tournamentGroup, window: "@Info"}
    - {name: Info, use: metagame/mode_selection/mode_info_window})");
  // One click has two effects: it stores the tournament type in the shared GameInfo and opens the
  // window with the matching text.
  ComponentOn<Button>("Rules")->onClick.Invoke();
  EXPECT_EQ(GameInfo::Get().SelectLocationInfo.TournamentType, TournamentType::tournamentGroup);
  const auto window = ComponentOn<ModeSelectionModeInfo>("Info");
  EXPECT_TRUE(window->sceneObject->IsActiveSelf());
  EXPECT_THAT(std::string(window->textDescription->GetText()),
              testing::StartsWith("For a group of at least two players"));
  // Like the other modes' window: a title, and an OK that closes it.
  EXPECT_EQ(ObjectNamed("Info")->FindInTree("Title")->GetComponent<Text>()->GetText(), "About this mode");
  ComponentOn<Button>("Ok")->onClick.Invoke();
  // The window takes some time to close, so its active flag is checked only after a second.
  StepFor(1);
  EXPECT_FALSE(window->sceneObject->IsActiveSelf());
}

}  // namespace
}  // namespace tarvil::metagame
