/*
 * Runs the game inside a test and plays it by polling what is on the screen. Launch gives the run
 * a server and LaunchScene gives it none; both go through Start, which ends any earlier run before
 * it fills `application` and then `player`. The helpers that tap and wait need that `player`, so a
 * launch comes first. TearDown records the last frame of a failed test before it quits.
 */
#include "journeys/journey.h"

#include "core/game_state/lobby_authorization_service.h"
#include "core/settings/saved_settings.h"
#include "engine/platform/outside/analytics_sink.h"
#include "engine/ui/text/text.h"
#include "metagame/daily/daily_calendar_ui.h"
#include "metagame/tutorial/model/tutorial_service.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil {
namespace {

constexpr std::string_view kHintButtons = "TutorialHint/Frame/Buttons/";
constexpr std::string_view kHintButton = "TutorialHint/Frame/Buttons/Center";

}  // namespace

void Journey::Launch(app::LaunchOptions options) {
  if (options.server.empty()) options.server = Server().Domain();
  Start(std::move(options));
}

void Journey::SignUp(std::string_view nickname, app::LaunchOptions options, bool withHints) {
  Launch(std::move(options));
  player->Tap("AcceptTerms");
  CloseHint();
  player->Type("Nickname", nickname);
  player->Tap("CreatePlayer");
  // With `withHints` true this presses Left and the hints go on, so one more has to be closed once
  // the menu is there.
  SkipHints(!withHints);
  WaitForMenu();
  if (withHints) CloseHint();
}

void Journey::CloseHint(std::string_view button) {
  constexpr double kHideSeconds = 0.5;
  const std::string path = fmt::format("{}{}", kHintButtons, button);
  // Until its button is there, the window may still hold the text of the one before, which this one is not.
  player->Wait(path);
  const auto window = metagame::Tutorial()->GetModalWindow();
  // Read before the tap, since the same window may carry the next hint's text right after it.
  const std::string closed = window->textMessage->GetText();
  player->Tap(path);
  // The next hint may take its place at once.
  player->WaitUntil([&] { return !window->IsShow() || window->textMessage->GetText() != closed; }, "the hint closing");
  player->Sleep(kHideSeconds);
}

void Journey::WaitForMenu() {
  const auto isInMenu = [] {
    return ui::PreloadSceneDispatcher::IsSceneInFocus("MainMenu") && LobbyAuthorizationService::Get().IsAuthorized();
  };
  player->WaitUntil(isInMenu, "arriving in the main menu");
}

String Journey::TextOf(std::string_view name) { return player->Wait(name)->GetComponent<Text>()->GetText(); }

void Journey::TapPastPopUps(std::string_view name) {
  constexpr double kBattlePatience = 60;
  constexpr double kPopUpSeconds = 0.5;
  std::string_view next;
  const auto findNext = [&] {
    // The order decides: `name` comes last, so it is chosen only when nothing that could cover it
    // is seen. With "Claim" and "Shop" both in sight, a call for "Shop" taps "Claim", pauses,
    // looks again and then taps "Shop".
    for (const auto control :
         std::to_array<std::string_view>({"Dismiss", "FriendRequest/Frame/Close", kHintButton, "Claim", name})) {
      if (!player->Sees(control)) continue;
      next = control;
      return true;
    }
    return false;
  };
  while (next != name) {
    // The patience counts anew for each control, not for the whole call.
    player->WaitUntil(findNext, fmt::format("{} coming into reach", name), kBattlePatience);
    player->Tap(next);
    if (next != name) player->Sleep(kPopUpSeconds);
  }
}

void Journey::LaunchScene(std::string scene) { Start({.scene = std::move(scene)}); }

void Journey::Start(app::LaunchOptions options) {
  Quit();
  // A new run knows only what the last one stored.
  SavedSettings::InstanceProp().Force(SavedSettings::Load());
  // Static, so it is set for every run and no value lingers from an earlier test.
  metagame::DailyTaskShowOnDailyAwardAvailableUI::showToday = !dailyWindowOpensByItself;
  options.headless = true;
  application = app::Launch(options);
  player.emplace(*application);
}

void Journey::Quit() {
  // The player was built on `*application`, so it goes first. Both resets do nothing when empty,
  // so quitting twice is harmless.
  player.reset();
  application.reset();
}

std::vector<std::string> Journey::SentEvents() {
  std::vector<std::string> events;
  // Throws `std::bad_cast` if another kind of sink is installed.
  for (const Json& call : dynamic_cast<LocalAnalyticsSink&>(AnalyticsSink::Get()).Calls()) {
    if (call["backEnd"] != Json("engine") || call["call"] != Json("customEvent")) continue;
    const Json* parameters = call["data"].Find("parameters");
    events.push_back(call["data"]["name"].AsText() + (parameters ? " " + parameters->Dump() : ""));
  }
  return events;
}

void Journey::TearDown() {
  // A test that never launched, or has quit, has no frame to show.
  if (application && HasFailure()) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const Path file = ProgramFolder() / "failures" / fmt::format("{}.{}.png", test.test_suite_name(), test.name());
    drive::Driver::Shot(file);
    fmt::print("The last frame is in {}\nIts texts: {}\nIts controls: {}\n", file.string(),
               fmt::join(drive::Driver::Texts(), " | "), fmt::join(drive::Driver::Controls(), " "));
  }
  Quit();
}

}  // namespace tarvil
