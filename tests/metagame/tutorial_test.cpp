/*
 * Checks the tutorial progress, its hint windows in and out of battle, the announcements panel and
 * the account's rank, all by pushing server events and reading what is shown or sent. Tutorial
 * progress is a set of step names: a step asks the shared modal window for its hint, closing the
 * hint completes the step, and the service then sends the whole set. Tests step time so that
 * windows can open and close, and settle so that requests are recorded before they are compared.
 */
#include <gmock/gmock.h>

#include "battle/battle_scene_test.h"
#include "core/services/service_templates.h"
#include "engine/assets/terms.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/input_system.h"
#include "engine/ui/text/text.h"
#include "metagame/account/model/account_service.h"
#include "metagame/announcements/announcement_ui.h"
#include "metagame/announcements/model/announcement_service.h"
#include "metagame/tutorial/model/tutorial_service.h"
#include "metagame/tutorial/tutorial_steps.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "ui/scenes/actions/async_actions.h"
#include "ui/windows/queue_service.h"

namespace tarvil::metagame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The service is registered before the connection opens and requests are answered by default, so a
// test only has to push the progress it starts from.
class TutorialTest : public NetworkTest {
 protected:
  TutorialTest() {
    Terms::SetLanguage("English");
    Services::Add(TutorialService::Create());
    servers.answersByDefault = true;
    Connect();
  }

  // Lists the values of all progress requests in the order they were sent. Each holds the complete
  // set at that moment, so expectations repeat the earlier steps and grow with every entry.
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const Json& request : servers.Requests("user.tutorial.set")) sent.push_back(request["value"].AsText());
    return sent;
  }
};

TEST_F(TutorialTest, ProgressIsASetThatIsSentWholeAfterEachStep) {
  Push("event.tutorial", R"({"value": "a,b,a"})");
  // The repeated "a" in the event collapses, giving "a,b" to start from. Completing "a" again
  // changes nothing in the set but is still sent, hence two equal requests.
  Tutorial()->SetStepCompleted("c");
  Tutorial()->SetStepCompleted("a");
  Settle();
  EXPECT_THAT(Sent(), ElementsAre("a,b,c", "a,b,c"));
  EXPECT_TRUE(Tutorial()->IsStepCompleted("b"));
  EXPECT_FALSE(Tutorial()->IsStepCompleted("d"));

  // Afterwards even "d", which was never completed by name, counts as done, so the check goes
  // beyond the names in the set.
  Tutorial()->SetAllStepsCompleted();
  EXPECT_TRUE(Tutorial()->IsStepCompleted("d"));
}

TEST_F(TutorialTest, AResetSendsNothingFirstAndAnEmptyEventKeepsIt) {
  int updates = 0;
  Tutorial()->OnTutorialUpdate.Subscribe([&](const Handle<TutorialService>&) { ++updates; });
  EXPECT_FALSE(Tutorial()->IsTutorialEventHasCome);
  Push("event.tutorial", R"({"value": "first_run"})");
  // The reset sends the empty set once. The empty and null events after it must neither undo the
  // reset nor cause another request, though they do count as progress having come. Three events
  // and one reset make three updates.
  Tutorial()->ResetTutorial();
  Push("event.tutorial", R"({"value": ""})");
  Push("event.tutorial", R"({"value": null})");
  EXPECT_TRUE(Tutorial()->GetIsTutorialReset());
  EXPECT_TRUE(Tutorial()->IsTutorialEventHasCome);
  EXPECT_EQ(updates, 3);
  EXPECT_THAT(Sent(), ElementsAre(""));
}

TEST_F(TutorialTest, AStepShowsItsHintUntilItsButtonIsPressed) {
  LoadSceneSource(R"(
- {name: Step, components: [TutorialStepWindowShow: {stepName: test_hint, textWindow: Tutorial/test_hint}]}
- {name: Done, components: [TutorialStepWindowShow: {stepName: other, textWindow: Tutorial/test_hint}]}
)");
  const auto step = ComponentOn<TutorialStepWindowShow>("Step");
  const auto window = Tutorial()->GetModalWindow();
  // A step started before the progress is known shows nothing and is not remembered either: the
  // window is still closed after the push, until the step is started again.
  step->StartStep();
  EXPECT_FALSE(window->IsShow()) << "before the progress has come";

  Push("event.tutorial", R"({"value": "other"})");
  // "Done" uses the same text, but its step name "other" is already in the progress. The name
  // decides whether a hint is shown, not the text.
  ComponentOn<TutorialStepWindowShow>("Done")->StartStep();
  EXPECT_FALSE(window->IsShow());
  step->StartStep();
  ASSERT_TRUE(window->IsShow());
  EXPECT_EQ(window->textMessage->GetText(), "This hint is shown until you close it once.");
  window->OnPressButton(ui::ModalQuestionWindow::kCenter);
  // The time lets the window close and the settling lets the request go out; the checks below need
  // both.
  StepFor(1);
  Settle();
  EXPECT_FALSE(window->IsShow());
  EXPECT_THAT(Sent(), ElementsAre("other,test_hint"));
  step->StartStep();
  EXPECT_FALSE(window->IsShow());
}

TEST_F(TutorialTest, HintsComeOneAtATimeAndOneTakenDownWasMet) {
  LoadSceneSource(R"(
- {name: First, components: [TutorialStepWindowShow: {stepName: first, textWindow: Tutorial/test_hint}]}
- {name: Second, components: [TutorialStepWindowShow: {stepName: second, textWindow: Tutorial/test_message}]}
)");
  const auto first = ComponentOn<TutorialStepWindowShow>("First");
  const auto second = ComponentOn<TutorialStepWindowShow>("Second");
  const auto window = Tutorial()->GetModalWindow();
  const auto answer = [&] {
    window->OnPressButton(ui::ModalQuestionWindow::kCenter);
    StepFor(1);
  };
  Push("event.tutorial", R"({"value": "x"})");
  first->StartStep();
  // The window is taken by the first hint, so the second waits. Asking for it again while it waits
  // must not queue it twice.
  second->StartStep();
  second->StartStep();
  EXPECT_EQ(window->textMessage->GetText(), "This hint is shown until you close it once.");
  answer();
  ASSERT_TRUE(window->IsShow()) << "the next one follows";
  EXPECT_EQ(window->textMessage->GetText(), "This message comes once the progress is known, and it is its own step.");
  answer();
  EXPECT_FALSE(window->IsShow()) << "asked for twice, it came once";
  Settle();
  EXPECT_THAT(Sent(), ElementsAre("x,first", "x,first,second"));

  Tutorial()->ResetTutorial();
  first->StartStep();
  second->StartStep();
  // The waiting hint is withdrawn before the visible one is taken down. It was never seen, so it
  // is not recorded, while taking down the visible one completes it just as a press would. The
  // requests therefore end with "first" alone after the reset's empty entry.
  second->HideStep();
  first->HideStep();
  EXPECT_FALSE(window->IsShow()) << "the one that waited does not come up in the other's place";
  Settle();
  EXPECT_THAT(Sent(), ElementsAre("x,first", "x,first,second", "", "first")) << "only the one that was up was met";
}

TEST_F(TutorialTest, ANewPlayerSeesTheFormsHintAndIsAskedWhetherToSkipTheRest) {
  LoadSceneSource(R"(
- name: sign_up
  components: [TutorialStep1: {stepName: sign_up, textStep1_1: Tutorial/sign_up, textStep1_3: Tutorial/skip_question}]
)");
  const auto step = ComponentOn<TutorialStep1>("sign_up");
  const auto window = Tutorial()->GetModalWindow();
  // Pressing any button has to close the window, so the check is part of each answer.
  const auto answer = [&](int32_t button) {
    window->OnPressButton(button);
    StepFor(1);
    Settle();
    EXPECT_FALSE(window->IsShow());
  };
  // The form comes before the progress: the hint does not wait for it, and closing it is no step.
  step->StartStep1_1();
  ASSERT_TRUE(window->IsShow());
  EXPECT_EQ(window->textMessage->GetText(),
            "Pick a face, a flag and a nickname: the other marksmen will know you by them.");
  answer(ui::ModalQuestionWindow::kCenter);
  EXPECT_THAT(Sent(), ElementsAre());

  struct Case {
    int32_t button;
    const char* sent;
    bool hintsLeft;
  };
  for (const auto& [button, sent, hintsLeft] : {Case{ui::ModalQuestionWindow::kLeft, "sign_up", true},
                                                Case{ui::ModalQuestionWindow::kRight, "CompletedTutorial", false}}) {
    // Each round starts from a reset, because an answered question is not asked again. The reset
    // sends an empty set of its own, which is why only the last request is compared.
    Tutorial()->ResetTutorial();
    step->StartStep1_3("Hawk");
    ASSERT_TRUE(window->IsShow());
    EXPECT_EQ(window->textMessage->GetText(),
              "Hawk, welcome to the team! A few hints will show you around. Skip them?");
    EXPECT_FALSE(window->header->IsActiveSelf());
    EXPECT_FALSE(window->buttonClose->IsActiveSelf());
    // Left keeps the hints and completes only "sign_up". Right sends "CompletedTutorial", after
    // which an unrelated step such as "first_run" counts as completed too.
    answer(button);
    EXPECT_EQ(Sent().back(), sent);
    EXPECT_EQ(Tutorial()->IsStepCompleted("first_run"), !hintsLeft);
    // The window is shared with ordinary hints, so the header hidden for the question has to be
    // back once it is answered.
    EXPECT_TRUE(window->header->IsActiveSelf()) << "for the hints that follow";
  }
  step->StartStep1_3("Hawk");
  EXPECT_FALSE(window->IsShow()) << "asked once";
}

TEST_F(TutorialTest, TheQuestionAppearsInItsFinalShapeSoATapOnItsFirstLookCounts) {
  LoadSceneSource(R"(
- name: sign_up
  components: [TutorialStep1: {stepName: sign_up, textStep1_1: Tutorial/sign_up, textStep1_3: Tutorial/skip_question}]
)");
  const auto window = Tutorial()->GetModalWindow();
  ComponentOn<TutorialStep1>("sign_up")->StartStep1_3("Hawk");
  // The height is read before any step has run, and the layout is forced so that the button's
  // first rectangle is real. A window that resized on the next frame would move the button away
  // from under the finger.
  const float firstHeight = window->backgroundSize->GetHeight();
  Canvas::ForceUpdate();
  const Rect firstYes = ComponentOn<RectTransform>("Right")->ScreenRect();
  Step();
  EXPECT_FLOAT_EQ(window->backgroundSize->GetHeight(), firstHeight) << "it does not shrink once shown";

  // A finger on the lower edge of Yes as it was first drawn, lifted a slow frame later.
  const Vector2 point{firstYes.Center().x, firstYes.min.y + 2};
  InputSystem::Get().PointerDown(PointerEvent::kMouse, point);
  world.Step(0.3f);
  InputSystem::Get().PointerUp(PointerEvent::kMouse, point);
  StepFor(1);
  EXPECT_FALSE(window->IsShow());
  EXPECT_TRUE(Tutorial()->IsStepCompleted("first_run")) << "the hints were skipped";
}

TEST_F(TutorialTest, AMessageIsItsOwnStepAndComesWithTheProgress) {
  // No call starts this step at first: the component shows its message by itself when the progress
  // arrives. Its text key "Tutorial/test_hint" doubles as the step name, as the request below
  // shows.
  LoadSceneSource(
      "- {name: TestMessage, components: [ShowTutorialWindowMessage: {localizedString: Tutorial/test_hint}]}");
  const auto window = Tutorial()->GetModalWindow();
  EXPECT_FALSE(window->IsShow()) << "before the progress has come";
  Push("event.tutorial", R"({"value": "first_run"})");
  ASSERT_TRUE(window->IsShow());
  EXPECT_EQ(window->textMessage->GetText(), "This hint is shown until you close it once.");
  ComponentOn<ShowTutorialWindowMessage>("TestMessage")->OnStartStep();
  window->OnPressButton(ui::ModalQuestionWindow::kCenter);
  StepFor(1);
  EXPECT_FALSE(window->IsShow()) << "asked for twice, it comes once";
  Settle();
  EXPECT_THAT(Sent(), ElementsAre("first_run,Tutorial/test_hint"));
  ComponentOn<ShowTutorialWindowMessage>("TestMessage")->OnStartStep();
  EXPECT_FALSE(window->IsShow());
}

TEST_F(TutorialTest, TheResetButtonAsksFirstAndCanBePressedOnlyWithProgress) {
  // The button line refers to the question dialog next to it by '@Question', so both have to be in
  // the scene.
  LoadSceneSource(
      "- {name: Screen, use: widgets/screen, children: [{name: Line, use: metagame/tutorial/reset_button, question: "
      "'@Question'}, {name: Question, use: ui/question_dialog}]}");
  const auto reset = ComponentOn<SettingsResetTutorial>("Line");
  const auto button = reset->resetTutorialButton;
  EXPECT_FALSE(button->IsInteractable());

  Push("event.tutorial", R"({"value": "first_run"})");
  // The button works out whether it can be pressed when its object is enabled. New progress alone
  // does not change it, so the test hides and shows the line.
  EXPECT_FALSE(button->IsInteractable()) << "until the screen is enabled again";
  reset->sceneObject->Hide();
  reset->sceneObject->Show();
  ASSERT_TRUE(button->IsInteractable());

  reset->OnPressReset();
  EXPECT_EQ(reset->modalQuestionWindow->textMessage->GetText(), "Show all the tutorial hints from the start again?");
  // Left declines and must leave the progress alone; right confirms. After the reset no progress
  // remains to clear, and the button is disabled again at once.
  reset->modalQuestionWindow->OnPressButton(ui::ModalQuestionWindow::kLeft);
  StepFor(1);
  EXPECT_FALSE(Tutorial()->GetIsTutorialReset());
  reset->OnPressReset();
  reset->modalQuestionWindow->OnPressButton(ui::ModalQuestionWindow::kRight);
  StepFor(1);
  Settle();
  EXPECT_TRUE(Tutorial()->GetIsTutorialReset());
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_THAT(Sent(), ElementsAre(""));
}

// Runs the tutorial inside the battle scene. The service is registered before a test enters the
// battle, so the hints of the preparation have a progress to check.
class FirstBattle : public battle::BattleSceneTest {
 protected:
  FirstBattle() {
    Terms::SetLanguage("English");
    Services::Add(TutorialService::Create());
    Connect();
  }

  // Settles before reading, so it also collects requests that are still on their way; for that
  // reason it cannot be const.
  std::vector<std::string> Sent() {
    Settle();
    std::vector<std::string> sent;
    for (const Json& request : servers.Requests("user.tutorial.set")) sent.push_back(request["value"].AsText());
    return sent;
  }
  // Gives the text only while the window is open. An empty string therefore means no hint,
  // whatever text the closed window still holds.
  std::string Shown() const {
    const auto window = Tutorial()->GetModalWindow();
    return window->IsShow() ? window->textMessage->GetText() : "";
  }
  // The second of stepping closes the hint and lets the next one in the queue come up.
  void Answer() {
    Tutorial()->GetModalWindow()->OnPressButton(ui::ModalQuestionWindow::kCenter);
    StepFor(1);
  }
};

TEST_F(FirstBattle, ThePlayerJoinsTheFightOnlyOnceTheHintsOfThePreparationAreAnswered) {
  constexpr float kSlowReading = 10;
  constexpr float kCountdown = 3;
  Push("event.tutorial", R"({"value": "first_run"})");
  Enter();
  const auto readies = [&] {
    Settle();
    return servers.Requests("game.ready").size();
  };
  // The countdown is 3 seconds long and each hint is read for 10, so a running count would have
  // reported the player ready during the first one. The display stays at "3" until all three are
  // answered.
  for (const char* hint : {"Drag to aim.", "The scope brings them closer.", "When you are down"}) {
    SCOPED_TRACE(hint);
    EXPECT_THAT(Shown(), StartsWith(hint));
    StepFor(kSlowReading);
    EXPECT_EQ(readies(), 0) << "the countdown stands still";
    EXPECT_TRUE(Shows("Preparation"));
    EXPECT_EQ(ObjectNamed("Preparation")->Find("Seconds")->GetComponent<Text>()->GetText(), "3") << "and says so";
    EXPECT_FALSE(Shows("Clock")) << "nor does a clock run for a fight that has not begun";
    Answer();
  }
  EXPECT_EQ(Shown(), "");
  // One second beyond the countdown is enough for exactly one ready request. A second request
  // would show up here too.
  StepFor(kCountdown + 1);
  EXPECT_EQ(readies(), 1);
  EXPECT_EQ(Sent().back(), "first_run,battle_aim,battle_scope,battle_respawn");
  Push("event.game.started", R"({"finishedVia": 120})", kGame);
  EXPECT_TRUE(Shows("Clock"));
}

TEST_F(FirstBattle, TheHintAndTheCountWaitForTheBattleToComeOutFromUnderTheLoading) {
  constexpr float kLongLoading = 5;
  constexpr float kUncovering = 2;
  // Another scene is made active first, so the battle is loaded but not yet the scene in view. The
  // 5 seconds that follow are longer than the countdown of 3, which would otherwise finish
  // unnoticed.
  World::Current().SetActiveScene(LoadSceneSource("- {name: Menu}", "Menu"));
  Push("event.tutorial", R"({"value": "first_run"})");
  Enter();
  StepFor(kLongLoading);
  EXPECT_EQ(Shown(), "") << "no hint stands over a screen that has no battle yet";
  Settle();
  EXPECT_THAT(servers.Requests("game.ready"), IsEmpty()) << "nor does the count run out unseen";

  const Handle<Scene> battle = ObjectNamed("Player")->GetScene();
  ui::AsyncOperationManager::Invoke(ui::AsyncActions::Create([battle] { World::Current().SetActiveScene(battle); }),
                                    "Transition");
  // Being the active scene is not enough: the transition's cover is still up for a moment, and the
  // hint has to wait until it has cleared.
  ASSERT_TRUE(StepUntil([&] { return World::Current().ActiveScene() == battle; }));
  Step();
  EXPECT_EQ(Shown(), "") << "the cover still hides the battle";
  StepFor(kUncovering);
  EXPECT_THAT(Shown(), StartsWith("Drag to aim."));
}

TEST_F(FirstBattle, AFightThatBeginsWithoutHimTakesDownTheHintUpAsMetAndDropsThoseThatWait) {
  Push("event.tutorial", R"({"value": "first_run"})");
  Enter();
  ASSERT_THAT(Shown(), StartsWith("Drag to aim."));
  // The player becomes ready while the first of three hints is up. It is taken down in the same
  // moment and counts as met; the two still waiting are dropped without being recorded, so a later
  // battle can show them.
  SetStat("isReady", true);
  EXPECT_FALSE(Shows("Preparation"));
  EXPECT_EQ(Shown(), "") << "none comes up over the fight";
  EXPECT_THAT(Sent(), ElementsAre("first_run,battle_aim"));
}

TEST_F(FirstBattle, NoHintComesWhereTheFightIsUnderWayOrATournamentHoldsIt) {
  constexpr float kCountdown = 3;
  // In the first state the fight already runs with 52 seconds left. In the second a tournament
  // battle is still to open in 10 seconds, and its own clock does not wait for a reader.
  for (const char* state :
       {R"("battleType": "clan", "preparedVia": 0, "expiredVia": 0, "finishedVia": 52)",
        R"("battleType": "tournament_solo", "preparedVia": 0, "expiredVia": 10, "finishedVia": 120)"}) {
    SCOPED_TRACE(state);
    // Requests add up over both rounds, so the count is taken before entering and one more is
    // expected afterwards.
    const size_t readies = servers.Requests("game.ready").size();
    battleState = state;
    Push("event.tutorial", R"({"value": "first_run"})");
    Enter();
    EXPECT_EQ(Shown(), "");
    StepFor(kCountdown + 1);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(servers.Requests("game.ready").size(), readies + 1) << "he is let in at once";
    EXPECT_THAT(Sent(), IsEmpty()) << "the hints wait for a later battle";
    // The battle is unloaded, and a step lets that finish, so that the next Enter finds no player
    // object from the round before.
    World::Current().UnloadScene(ObjectNamed("Player")->GetScene());
    Step();
  }
  // His own new battle waits for him.
  battleState = R"("battleType": "clan", "preparedVia": 0, "expiredVia": 60, "finishedVia": 120)";
  Enter();
  EXPECT_THAT(Shown(), StartsWith("Drag to aim."));
}

TEST_F(FirstBattle, AFightBegunByAnotherTakesDownTheHintUpAsMetAndDropsThoseThatWait) {
  Push("event.tutorial", R"({"value": "first_run"})");
  Enter();
  ASSERT_THAT(Shown(), StartsWith("Drag to aim."));
  // Here the start comes from the server and not from the player's own readiness, yet the outcome
  // for the hints has to be the same.
  Push("event.game.started", R"({"finishedVia": 120})", kGame);
  StepFor(1);
  EXPECT_EQ(Shown(), "");
  EXPECT_THAT(Sent(), ElementsAre("first_run,battle_aim"));
}

TEST_F(FirstBattle, TheEndOfTheBattleTakesDownAHintAndTheResultsTellOfTheirWinningsAndTakeTaps) {
  // With aim and scope already met, the respawn hint is the first to come, so it is the one on
  // screen when the battle ends. Its removal completes it, and the results then bring their own
  // step.
  Push("event.tutorial", R"({"value": "battle_aim,battle_scope"})");
  Enter();
  ASSERT_THAT(Shown(), StartsWith("When you are down"));
  Push("event.game.endGame", R"({"win": false})", kGame);
  StepFor(5);
  EXPECT_THAT(Shown(), StartsWith("Spend your gold")) << "the battle's hint is down, and the results' own is up";
  EXPECT_FALSE(Shows("Preparation")) << "the results stand alone";
  Answer();
  EXPECT_EQ(Shown(), "");
  const auto proceed = ComponentOn<Button>("Continue");
  ASSERT_TRUE(proceed->AcceptsInput());
  // The layout is brought up to date before the button's centre is taken. The hit may land on a
  // child such as a label, so the button is looked up among its parents; a leftover window on top
  // would be hit instead.
  Canvas::ForceUpdate();
  const auto hit = InputSystem::Get().HitTest(ComponentOn<RectTransform>("Continue")->ScreenRect().Center());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->GetComponentInParent<Button>(), proceed) << "a tap reaches the results";
  EXPECT_THAT(Sent(), ElementsAre("battle_aim,battle_scope,battle_respawn",
                                  "battle_aim,battle_scope,battle_respawn,battle_results"));
}

using Announcements = NetworkTest;

TEST_F(Announcements, PushesReplaceWholeRecordsAndADeleteNeedsAnId) {
  const auto service = AnnouncementService::Create();
  Connect();
  // Id 0 is an ordinary record here, and the update below has to find it. The null delete in the
  // third push removes nothing, so the create beside it brings the table to three rows.
  Push("announcement_crud", R"({"list": [{"id": 0, "title": "a", "body": "x"}, {"id": 2, "title": "b"}]})");
  Push("announcement_crud", R"({"update": {"id": 0, "title": "c"}})");
  Push("announcement_crud", R"({"create": {"id": 3}, "delete": null})");
  const auto rows = service->announcementTable.GetAll();
  ASSERT_EQ(rows.Count(), 3);
  EXPECT_EQ(rows[0]->title, "c");
  EXPECT_TRUE(rows[0]->body.empty()) << "an update replaces every field";
  Push("announcement_crud", R"({"delete": 2})");
  EXPECT_EQ(service->announcementTable.GetAll().Count(), 2);
}

TEST_F(Announcements, ThePagesStandStillOnceThereAreTwoAndAPressOpensThePageInView) {
  Terms::SetLanguage("English");
  AnnouncementService::Create();
  ui::QueueService::Create();
  Connect();
  LoadSceneSource("- {name: Screen, use: widgets/screen, children: [{use: metagame/announcements/announcements}]}");
  const auto panel = ComponentOn<AnnouncementUI>("Announcements");
  // Skips inactive cards, so the result is the pages a player can see and not the number of cards
  // under Content.
  const auto titles = [] {
    std::vector<std::string> shown;
    for (const auto& card : ObjectNamed("Content")->Children()) {
      if (card->IsActiveSelf()) shown.push_back(card->GetComponent<AnnouncementItemUI>()->titleText->GetText());
    }
    return shown;
  };
  EXPECT_TRUE(ObjectNamed("Empty")->IsActiveSelf()) << "nothing to read says so";
  // With no page in view a press has nothing to open; it only has to pass without trouble.
  panel->OnClick();
  Settle();

  Push("announcement_crud", R"({"create": {"id": 1, "title": "One"}})");
  EXPECT_THAT(titles(), ElementsAre("One"));
  // The second record has both a plain title and a key, and the translated text of the key wins
  // over "Two".
  Push("announcement_crud", R"({"list": [{"id": 1, "title": "One"},
      {"id": 2, "title": "Two", "titleLocKey": "Announcements/welcome_title"}]})");
  EXPECT_THAT(titles(), ElementsAre("One", "Welcome to Tarvil"));
  EXPECT_FALSE(ObjectNamed("Empty")->IsActiveSelf());
  // These two pushes change the records but not the pages: record 3 gets no card, and the deleted
  // record 1 keeps its own. Page 0 below still opens "One".
  Push("announcement_crud", R"({"create": {"id": 3, "title": "Three"}})");
  Push("announcement_crud", R"({"delete": 1})");
  EXPECT_THAT(titles(), ElementsAre("One", "Welcome to Tarvil")) << "a push does not turn the pages away";

  struct Case {
    int32_t page;
    const char* caption;
  };
  for (const auto& [page, caption] : {Case{0, "One"}, Case{1, "Welcome to Tarvil"}}) {
    panel->SetActiveIndex(page);
    panel->OnClick();
    StepFor(1);
    Settle();
    const auto window = ComponentOn<ui::ModalWindow>("AnnouncementWindow");
    ASSERT_TRUE(window->sceneObject->IsActiveSelf());
    EXPECT_EQ(window->captionText->GetText(), caption);
    // The window is hidden and given time to close before the next round, so the second caption
    // cannot be that of the first opening.
    window->Hide();
    StepFor(1);
    Settle();
  }
}

TEST_F(Announcements, TheWindowIsAsTallAsItsText) {
  AnnouncementService::Create();
  ui::QueueService::Create();
  Connect();
  LoadSceneSource("- {name: Screen, use: widgets/screen, children: [{use: metagame/announcements/announcements}]}");
  const auto panel = ComponentOn<AnnouncementUI>("Announcements");
  // 600 characters need far more room than "One line.", so a window of fixed height would fail one
  // of the two comparisons at the end: under 250 for the short text, and more than 50 taller for
  // the long one.
  const std::string longBody(600, 'x');
  Push("announcement_crud", Json{{"list", Json::Array{Json{{"id", 1}, {"title", "Short"}, {"body", "One line."}},
                                                      Json{{"id", 2}, {"title", "Long"}, {"body", longBody}}}}});
  std::vector<float> heights;
  for (const int32_t page : {0, 1}) {
    panel->SetActiveIndex(page);
    panel->OnClick();
    StepFor(1);
    Settle();
    const auto window = ComponentOn<ui::ModalWindow>("AnnouncementWindow");
    heights.push_back(window->frameRoot->GetHeight());
    window->Hide();
    StepFor(1);
    Settle();
  }
  EXPECT_LT(heights[0], 250) << "a line of news leaves no empty panel below it";
  EXPECT_GT(heights[1], heights[0] + 50);
}

using Accounts = NetworkTest;

// Separates a rank not known yet from a rank of zero. Before the account arrives the property has
// no value. The full account message then sets it, to 0 when the stat is absent, while a change
// message without the stat leaves the 4 as it was. The full message at the end lacks it as well
// and brings the rank back to 0.
TEST_F(Accounts, TheRankIsZeroWithoutItsStatAndAChangeWithoutItKeepsTheRank) {
  const auto account = AccountService::Create();
  Connect();
  EXPECT_FALSE(account->rankProp.Get().has_value());
  Push("event.account_info", R"({"yourUUID": "me", "stats": [{"stat": "money", "value": 1}]})");
  EXPECT_EQ(account->uuidProp.Get(), "me");
  EXPECT_EQ(account->rankProp.Get(), 0);
  Push("event.account_info.changed", R"({"stats": [{"stat": "rankindex", "value": 4}]})");
  for (const char* change : {"{}", R"({"stats": null})", R"({"stats": [{"stat": "money", "value": 9}]})"}) {
    Push("event.account_info.changed", change);
    EXPECT_EQ(account->rankProp.Get(), 4) << change;
  }
  Push("event.account_info", R"({"yourUUID": "me"})");
  EXPECT_EQ(account->rankProp.Get(), 0);
}

}  // namespace
}  // namespace tarvil::metagame
