/*
 * Opens the main menu with no server and checks that the options shrink to a scale of 0 when the
 * panels leave, and return to 1 when they come back.
 */
#include "journeys/journey.h"
#include "metagame/main_menu/panel_animations.h"

namespace tarvil {
namespace {

TEST_F(Journey, TheMenusOptionsLeaveWithItsPanelsAndComeBackWithThem) {
  LaunchScene("MainMenu");
  const auto options = player->Wait("Top/Options");
  const auto panels = player->Wait("MainMenuMain")->GetComponent<metagame::MainMenuAnimation>();
  panels->TransitionFromMainMenu();
  player->WaitUntil([&] { return options->GetLocalScale().x == 0; }, "the options leaving");
  panels->TransitionToMainMenu();
  player->WaitUntil([&] { return options->GetLocalScale().x == 1; }, "the options coming back");
}

}  // namespace
}  // namespace tarvil
