/*
 * Checks how the menu switches between its three groups of panels. A scene built from text wires a
 * LayoutManager to the animations of each group. The test then walks through four switches and
 * samples positions and active flags on both sides of the one-second mark.
 */
#include "engine/ui/canvas/rect_transform.h"
#include "metagame/main_menu/layout_manager.h"
#include "scene_support/scene_source.h"
#include "support/log_capture.h"
#include "support/world_test.h"

namespace tarvil::metagame {
namespace {

class MenuLayout : public WorldTest {
 protected:
  // The doubled braces come out of fmt::format as single ones, and the bool is written as true or
  // false. Each panel gets an away distance of 100, which is the offset the test expects once a
  // group has left.
  static std::string Group(const char* name, bool isActive) {
    return fmt::format(R"(
- name: {}
  active: {}
  children:
    - {{name: Top, use: metagame/main_menu/panel, clip: TopBar, away: 100}}
    - {{name: Left, use: metagame/main_menu/panel, clip: MiddleLeft, away: 100}}
    - {{name: Right, use: metagame/main_menu/panel, clip: MiddleRight, away: 100}}
    - {{name: Bottom, use: metagame/main_menu/panel, clip: BotBar, away: 100}}
    - {{name: Options, use: metagame/main_menu/panel, clip: OptionsBtn, away: 100}})",
                       name, isActive);
  }

  // The x of the Bottom panel stands for its whole group: 0 is at rest and 100 is fully away.
  static float Offset(const char* group) {
    return RectTransform::Of(ObjectNamed(group)->Find("Bottom"))->GetAnchoredPosition().x;
  }
};

TEST_F(MenuLayout, TheOldPanelsLeaveAndASecondLaterTheNewOnesEnter) {
  const LogCapture log;
  // The last piece needs the yaml delimiter because its text contains a bracket followed by a
  // quote, as in Play(BotBarStart)", which would end a plain raw string.
  LoadSceneSource(Group("Menu", true) + Group("Gear", false) + Group("Modes", false) + R"yaml(
- name: Layout
  components:
    - LayoutManager: {animationManager: "@", mainMenu: "@Menu", inventary: "@Gear", modeSelection: "@Modes"}
    - AnimationManager:
        mainMenuAnimation: "@"
        modeSelectionAnimation: "@"
        inventaryAnimation:
          TransitionToInvenary: "@Gear/Bottom.Play(BotBarStart)"
          TransitionFromModeSelectionToInventary: "@Gear/Bottom.Play(BotBarStart)"
          TransitionFromInvenaryToMainMenu: "@Gear/Bottom.Play(BotBarReturn)"
          TransitionFromInvenaryToModeSelection: "@Gear/Bottom.Play(BotBarReturn)"
    - MainMenuAnimation: {topBarMainMenu: "@Menu/Top", middleLeftMainMenu: "@Menu/Left",
        middleRightMainMenu: "@Menu/Right", botBarMainMenu: "@Menu/Bottom", optionsBtn: "@Menu/Options"}
    - ModeSelectionAnimation: {middleLeftModeSelection: "@Modes/Left", middleRightModeSelection: "@Modes/Right",
        botBarModeSelection: "@Modes/Bottom"})yaml");
  Step(2);
  EXPECT_GT(Offset("Menu"), 0);

  // The order matters: each switch starts from the group where the one before ended, and the last
  // returns to Menu.
  const struct {
    void (LayoutManager::*go)();
    const char* from;
    const char* to;
  } switches[] = {
      {&LayoutManager::TransitionFromMainMenuToInventary, "Menu", "Gear"},
      {&LayoutManager::TransitionFromInventaryToModeSelection, "Gear", "Modes"},
      {&LayoutManager::TransitionFromModeSelectionToInventary, "Modes", "Gear"},
      {&LayoutManager::TransitionFromInventaryToMainMenu, "Gear", "Menu"},
  };
  for (const auto& [go, from, to] : switches) {
    SCOPED_TRACE(from);
    // This second lets the current group finish its way in, so that the offset of 0 is its resting
    // place.
    StepFor(1);
    EXPECT_EQ(Offset(from), 0);
    std::invoke(go, *ComponentOn<LayoutManager>("Layout"));
    // At 0.9 s the old group is fully away but the new one is still inactive. Another 0.2 s makes
    // 1.1 s, by which time the two have changed places.
    StepFor(0.9f);
    EXPECT_EQ(Offset(from), 100);
    EXPECT_FALSE(ObjectNamed(to)->IsActiveSelf());
    StepFor(0.2f);
    EXPECT_TRUE(ObjectNamed(to)->IsActiveSelf());
    EXPECT_FALSE(ObjectNamed(from)->IsActiveSelf());
    EXPECT_GT(Offset(to), 0);
  }
  // Comparing with an empty list, rather than checking a count, prints the messages themselves on
  // failure.
  EXPECT_EQ(log.Errors(), std::vector<std::string>());
}

}  // namespace
}  // namespace tarvil::metagame
