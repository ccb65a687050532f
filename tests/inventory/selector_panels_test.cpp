/*
 * Checks how the inventory menu fades its hint panels in and out of view. The fixture loads a
 * small scene in which one animator drives two panels, with the skin and thing selectors sharing
 * the panel "Choose". The tests switch sections, step the world and read each panel's alpha and
 * active flag.
 */
#include "engine/ui/canvas/canvas.h"
#include "inventory/screens/shell/inventory_animators.h"
#include "scene_support/scene_source.h"
#include "support/world_test.h"

namespace tarvil::inventory {
namespace {

class SelectorPanels : public WorldTest {
 protected:
  SelectorPanels() {
    LoadSceneSource(R"(
- name: Hints
  use: widgets/screen
  components:
    - InventoryMenuAnimator: {rifleUpdateSelectorAnimation: "@Upgrades", skinSelectorAnimation: "@Choose", thingSelectorAnimation: "@Choose"}
  children:
    - {name: Upgrades, use: inventory/hint, term: Inventory/hint_rifle_upgrades}
    - {name: Choose, use: inventory/hint, term: Inventory/hint_choose}
)");
    Step();
    menu = ComponentOn<InventoryMenuAnimator>("Hints");
  }

  static float AlphaOf(std::string_view panel) { return ComponentOn<CanvasGroup>(panel)->GetAlpha(); }

  Handle<InventoryMenuAnimator> menu;
};

TEST_F(SelectorPanels, EachFadesInAsItComesAndTheOneThatStaysKeepsItsPose) {
  EXPECT_FALSE(ObjectNamed("Upgrades")->IsActiveSelf());
  EXPECT_FALSE(ObjectNamed("Choose")->IsActiveSelf());

  menu->ShowUpdateRifle();
  Step();
  // After a single step the fade must be under way, neither still at its start nor already
  // complete.
  EXPECT_GT(AlphaOf("Upgrades"), 0.1f);
  EXPECT_LT(AlphaOf("Upgrades"), 0.9f);
  StepFor(0.2f);
  EXPECT_NEAR(AlphaOf("Upgrades"), 1, 0.01f);

  menu->ShowSkinSelector();
  Step();
  // The panel that goes is switched off by the next step, without a fade of its own.
  EXPECT_FALSE(ObjectNamed("Upgrades")->IsActiveSelf());
  EXPECT_LT(AlphaOf("Choose"), 0.9f);
  StepFor(0.2f);
  menu->ShowType();
  Step();
  EXPECT_NEAR(AlphaOf("Choose"), 1, 0.01f) << "The same panel for another section does not fade again.";

  // Leaving the screen resets the panel's animator; coming back, the panel is shown as it was.
  menu->sceneObject->SetActive(false);
  Step();
  menu->sceneObject->SetActive(true);
  Step();
  EXPECT_NEAR(AlphaOf("Choose"), 1, 0.01f);
}

TEST_F(SelectorPanels, AFadeCutShortByLeavingPlaysAgainOnTheWayBack) {
  menu->ShowUpdateRifle();
  Step();
  menu->sceneObject->SetActive(false);
  // Half a second is longer than the whole fade, so a low alpha afterwards shows that it started
  // again and did not run on while the menu was inactive.
  StepFor(0.5f);
  menu->sceneObject->SetActive(true);
  Step();
  EXPECT_LT(AlphaOf("Upgrades"), 0.9f);

  // Asking again for the panel that is already fading in must not keep it from finishing.
  menu->ShowUpdateRifle();
  StepFor(0.2f);
  EXPECT_NEAR(AlphaOf("Upgrades"), 1, 0.01f);
}

}  // namespace
}  // namespace tarvil::inventory
