/*
 * Checks the tab widgets: a bar that switches pages, a group of selectable items, a sliding strip
 * and a row of page dots. Each test builds its widgets from a short scene text, presses them by
 * tap, key or direct call, and compares the selection with the events it heard. Events matter as
 * much as state here, since repeated and forced selections differ mainly in what they report.
 */
#include "engine/ui/text/text.h"
#include "toolkit/toolkit_test.h"
#include "ui/tabs/tab_group.h"
#include "ui/tabs/tab_panel.h"
#include "ui/tabs/tab_selector.h"

namespace tarvil::ui {
namespace {

using testing::ElementsAre;
using Tabs = ToolkitTest;

TEST_F(Tabs, ABarSwitchesPagesAtOnceAndReportsWhenItsMarkerArrives) {
  Show(R"(
  - name: Bar
    use: ui/tab_bar
    pages: ["@PageA", "@PageB"]
    components: [{TabPanel: {dontReselectCurrent: true}}]
    children: [{name: A, use: ui/tab_button}, {name: B, use: ui/tab_button}]
  - {name: PageA}
  - {name: PageB})");
  const auto bar = ComponentOn<TabPanel>("Bar");
  const auto switches = Heard(bar->OnSwitchTab);
  const auto arrivals = Heard(bar->OnSwitchTabAfterAnimation);
  EXPECT_EQ(Box("Marker"), Box("A"));
  EXPECT_FALSE(ObjectNamed("PageB")->IsActiveSelf());

  Tap("B");
  // With dontReselectCurrent set, the second tap on B adds no event to either list.
  Tap("B");
  Step();
  EXPECT_TRUE(ObjectNamed("PageB")->IsActiveSelf());
  EXPECT_FALSE(ObjectNamed("PageA")->IsActiveSelf());
  // The page has already changed after one frame, but the marker is still on its way, so the
  // arrival is not reported yet.
  EXPECT_THAT(*arrivals, ElementsAre());
  StepFor(0.5f);
  EXPECT_EQ(Box("Marker"), Box("B"));
  EXPECT_THAT(*arrivals, ElementsAre(1));

  bar->SwitchTab(0);
  Tap("B");
  bar->DisableAllTabs();
  Tap("B");
  bar->SwitchTabNext();
  // The first 1 comes from the two taps above. Then SwitchTab gives 0 and the tap on B gives 1.
  // After DisableAllTabs no tab is current, so tapping B reports 1 again, and the next tab after
  // the last is 0.
  EXPECT_THAT(*switches, ElementsAre(1, 0, 1, 1, 0));
}

TEST_F(Tabs, AGroupForgetsOrRestoresItsChoiceWhenHidden) {
  Show(R"(
  - {name: Group, use: ui/tab_group, children: [{name: A, use: ui/tab_item}, {name: B, use: ui/tab_item}]})");
  const auto group = ComponentOn<TabGroup>("Group");
  const auto secondSelected = Heard(ComponentOn<TabGroupItem>("B")->onSelect);
  const auto showAgain = [&] {
    group->sceneObject->Hide();
    EXPECT_EQ(group->GetSelectedIndex(), TabGroup::kNone);
    group->sceneObject->Show();
  };

  Tap("B");
  Tap("B");
  // The first tap gives true. The second selects B anew, which first deselects it: false, then
  // true.
  EXPECT_THAT(*secondSelected, ElementsAre(true, false, true));
  showAgain();
  // Without restoring, a group that is shown again starts from its first tab, whatever was chosen
  // before hiding.
  EXPECT_EQ(group->GetSelectedIndex(), 0);

  group->restoreSelectedTabOnEnable = true;
  Tap("B");
  showAgain();
  EXPECT_EQ(group->GetSelectedIndex(), 1);
  // There is no tab 5, but the call still deselects B, whose last event is now false.
  group->SelectTab(5);
  EXPECT_FALSE(secondSelected->back());
}

TEST_F(Tabs, StepKeysSkipHiddenTabsAndComeRoundAtTheEnds) {
  Show(R"(
  - name: Group
    use: ui/tab_group
    components: [{TabGroup: {previousKey: Left, nextKey: Right}}]
    children:
      - {name: A, use: ui/tab_item}
      - {name: B, use: ui/tab_item, active: false}
      - {name: C, use: ui/tab_item}
      - {name: D, use: ui/tab_item})");
  const auto group = ComponentOn<TabGroup>("Group");
  const struct {
    const char* key;
    int32_t chosen;
  } steps[] = {{"Right", 2}, {"Right", 3}, {"Right", 0}, {"Left", 3}, {"Left", 2}, {"Left", 0}};
  for (const auto& [key, chosen] : steps) {
    Press(key);
    EXPECT_EQ(group->GetSelectedIndex(), chosen) << key;
  }
}

TEST_F(Tabs, AStripColoursAndReportsAPressButNotAJump) {
  Show(R"(
  - {name: Strip, use: ui/tab_strip, first: "@A", children: [{name: A, use: ui/tab_button}, {name: B, use: ui/tab_button}]})");
  const auto strip = ComponentOn<InfinityTabSelector>("Strip");
  const auto colorOf = [](const char* tab) { return ObjectNamed(tab)->GetComponentInChildren<Text>()->GetColor(); };
  std::vector<String> reported;
  strip->Init();
  strip->OnPressButton = [&](const Handle<SceneObject>& tab) { reported.push_back(tab->name); };
  EXPECT_EQ(colorOf("A"), strip->selectColor);

  Tap("B");
  StepFor(0.3f);
  EXPECT_NEAR(Middle("B").x, 640, 0.1);
  // A jump moves the strip without a press: it is not reported, and the colours stay with B, the
  // last tab pressed.
  strip->SetForce(ObjectNamed("A"));
  EXPECT_THAT(reported, ElementsAre("B"));
  EXPECT_EQ(colorOf("A"), strip->unselectColor);
  EXPECT_EQ(colorOf("B"), strip->selectColor);
}

TEST_F(Tabs, ThereAreAsManyDotsAsWereAskedForLast) {
  Show("\n  - {name: Pages, use: ui/page_dots}");
  // The counts go up as well as down, and no frame passes before the check, so surplus dots must
  // leave their parent at once.
  for (const int count : {3, 1, 4, 0}) {
    ComponentOn<PaginationUI>("Pages")->SetCount(count);
    EXPECT_EQ(ObjectNamed("Dots")->ChildCount(), count);
  }
}

}  // namespace
}  // namespace tarvil::ui
