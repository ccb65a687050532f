/*
 * Works the list widgets as a player would and checks positions, events and the reuse of rows.
 * CountedRow and FocusLamp record the calls that a list makes on its children, so the tests can
 * see them from outside. Positions are read in window pixels after Step or StepFor, except where a
 * call has to take effect at once. Children are named in the scene and looked up by name.
 */
#include "core/pools/pool_system.h"
#include "toolkit/toolkit_test.h"
#include "ui/lists/scroller_base.h"
#include "ui/lists/scroller_focus_center.h"
#include "ui/lists/scroller_snap.h"
#include "ui/lists/table_ui.h"

namespace tarvil::ui {

struct CountedRow : ScrollerItemBase {
  void ResetItem() override { ++resets; }
  int resets = 0;
};
struct CountedScroller : ScrollerBase<CountedRow> {};
// Starts lit, so that a list which never calls OnUnfocusScroller is noticed.
struct FocusLamp : Component, ScrollerFocusCenter::IFocusListener {
  void OnFocusScroller() override { isLit = true; }
  void OnUnfocusScroller() override { isLit = false; }
  bool isLit = true;
};
TARVIL_REFLECT(CountedRow, ScrollerItemBase) {}
TARVIL_REFLECT(CountedScroller, ScrollerBase<CountedRow>) {}
TARVIL_REFLECT(FocusLamp, Component) {}

namespace {

using testing::ElementsAre;
using Lists = ToolkitTest;
using Position = TableUI::FixedItemPosition;

TEST_F(Lists, ARefilledScrollerReusesItsRowsAndReportsPresses) {
  Show(R"(
  - name: List
    use: ui/scroller
    components: [{CountedScroller: {itemTemplate: "@Row", rootItems: "@Content", initPoolSize: 2}}]
    children: [{name: Row, use: ui/list_row, onClick: "@Row.OnPressMy", components: [CountedRow]}])");
  const auto list = ComponentOn<CountedScroller>("List");
  // Removing the old rows first is what lets the next three come from the pool. Three is more than
  // initPoolSize, so the pool also has to grow.
  const auto fill = [&] {
    list->RemoveOldItems();
    for (int i = 0; i < 3; ++i) list->CreateScrollItem();
    Step();
  };
  Handle<CountedRow> pressed;
  list->OnPressItemInScroller = [&](Handle<CountedRow> row) { pressed = row; };

  fill();
  // A copy, because the next fill empties and refills itemsList itself.
  const auto firstRows = list->itemsList.Copy();
  fill();
  EXPECT_THAT(list->itemsList, testing::UnorderedElementsAreArray(firstRows));
  EXPECT_EQ(list->itemsList[0]->resets, 3);
  // 100 pixels below the top edge lies the second row.
  TapAt({640, 720 - 100});
  EXPECT_EQ(pressed, list->itemsList[1]);

  // Must be set before the fill, which begins by giving the old rows back; they are now destroyed,
  // and the handles in firstRows turn false.
  list->isDestroyByReturn = true;
  fill();
  EXPECT_FALSE(firstRows.Any([](const auto& row) { return static_cast<bool>(row); }));
}

TEST_F(Lists, APinnedRowFollowsTheScrollingWithoutCoveringARowAndIsGoneAfterAClear) {
  Show(R"(
  - {name: Table, use: ui/table, spacing: 0, rect: {size: [400, 300]}}
  - {name: Row, active: false, use: ui/list_row, components: [TableItemUI]})");
  const auto table = ComponentOn<TableUI>("Table");
  const auto rowTemplate = ComponentOn<TableItemUI>("Row");
  const auto view = ComponentOn<ScrollView>("Rows");
  EXPECT_TRUE(ObjectNamed("Empty")->IsActiveSelf());

  // The second round fills the table again after a clear, so anything left over from the first
  // pinning would show.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 20; ++i) table->AddItem(PoolSystem::Instantiate(rowTemplate, table->itemsRoot));
    view->ScrollToTop();
    // Rows are 60 high in a table of 300, so row 10 starts 600 down. At the top of the list it is
    // still below the view and is pinned to the bottom edge.
    table->SetFixedItem(10);
    const auto own = table->Items()[10]->GetRectTransform();
    Step();
    EXPECT_FALSE(ObjectNamed("Empty")->IsActiveSelf());
    EXPECT_EQ(table->GetFixedItemPosition(), Position::Bottom);
    EXPECT_NEAR(own->ScreenRect().min.y, ScreenRect("Table").min.y, 0.1);
    // The strip covers none of the rows in view.
    EXPECT_NEAR(own->ScreenRect().Max().y, ScreenRect("Viewport").min.y, 0.1);

    // Half way, the view covers about 450 to 750 of the 1200, which includes row 10. It goes back
    // to its place under row 9.
    view->SetVerticalPosition(0.5f);
    Step();
    EXPECT_EQ(table->GetFixedItemPosition(), Position::Center);
    EXPECT_NEAR(own->ScreenRect().Max().y, table->Items()[9]->GetRectTransform()->ScreenRect().min.y, 0.1);
    // The content keeps the length of all 20 rows, so pinning a row does not make the scrolling
    // jump.
    EXPECT_EQ(view->content->GetHeight(), 20 * 60);

    // The view now shows the last 300, so row 10 has passed above it and is pinned to the top
    // edge.
    view->ScrollToBottom();
    Step();
    EXPECT_EQ(table->GetFixedItemPosition(), Position::Top);
    EXPECT_NEAR(own->ScreenRect().Max().y, ScreenRect("Table").Max().y, 0.1);
    EXPECT_NEAR(own->ScreenRect().min.y, ScreenRect("Viewport").Max().y, 0.1);
    EXPECT_EQ(view->content->GetHeight(), 20 * 60);

    table->ClearTable();
    // An empty table has no row 3; the request leaves nothing pinned.
    table->SetFixedItem(3);
    EXPECT_EQ(table->GetFixedItemPosition(), Position::Undefined);
    EXPECT_TRUE(table->sceneObject->GetComponentsInChildren<TableItemUI>().empty());
    EXPECT_TRUE(ObjectNamed("Empty")->IsActiveSelf());
  }
}

TEST_F(Lists, ASnapRowRestsOnTheChildWhereTheDragEnded) {
  Show(R"(
  - {name: Strip, use: ui/snap_row, item: [200, 60], children: [{name: A, rect: {}}, {name: B, rect: {}}, {name: C, rect: {}}]})");
  const auto snap = ComponentOn<ScrollerSnap>("Strip");
  const auto chosen = Heard(snap->OnSelect);
  const auto settled = Heard(snap->OnSelectAfteAnimation);
  // One step forward and one back within the same frame cancel out; neither event has an entry
  // from them when the checks below run.
  snap->OnNext();
  snap->OnPrevious();

  Drag({640, 360}, {-260, 0});
  StepFor(0.3f);
  EXPECT_NEAR(Middle("B").x, 640, 0.1);
  EXPECT_THAT(*settled, ElementsAre(ObjectNamed("B")));

  // Moves C to the centre without animation and without raising OnSelect, which is why C is
  // missing from chosen.
  snap->OnSetFocusToTabForce(ObjectNamed("C"));
  EXPECT_NEAR(Middle("C").x, 640, 0.1);
  // From the last child the next one is the first. This raises OnSelect, but OnSelectAfteAnimation
  // stays at the single entry from the drag.
  snap->OnNext();
  StepFor(0.3f);
  EXPECT_NEAR(Middle("A").x, 640, 0.1);
  EXPECT_THAT(*chosen, ElementsAre(ObjectNamed("B"), ObjectNamed("A")));
  EXPECT_EQ(settled->size(), 1u);

  // A hidden child keeps the place that its neighbour has moved into.
  ObjectNamed("A")->Hide();
  snap->OnSetFocusToTabForce(ObjectNamed("B"));
  // A pull of 40 is too short to change the choice, so B returns to the centre and is reported as
  // settled again.
  Drag({640, 360}, {-40, 0});
  StepFor(0.3f);
  EXPECT_EQ(settled->size(), 2u);
  EXPECT_EQ(settled->back(), ObjectNamed("B"));
}

TEST_F(Lists, ASnapRowKeepsItsChoiceWhileItsFormMayNotBeUsed) {
  Show(R"(
  - name: Form
    rect: {}
    components: [{CanvasGroup: {interactable: false}}]
    children:
      - {name: Strip, use: ui/snap_row, item: [200, 60], children: [{name: A, rect: {}}, {name: B, rect: {}}]})");
  const auto settled = Heard(ComponentOn<ScrollerSnap>("Strip")->OnSelectAfteAnimation);
  const float shown = Middle("A").x;
  Drag({640, 360}, {-260, 0});
  StepFor(0.3f);
  EXPECT_NEAR(Middle("A").x, shown, 0.1);
  // Passes for an empty list too: the strip may report A again or stay silent, but it must not
  // report B.
  EXPECT_THAT(*settled, testing::Each(ObjectNamed("A")));

  // The same drag now moves the strip, which shows that the group was what held it.
  ComponentOn<CanvasGroup>("Form")->SetInteractable(true);
  Drag({640, 360}, {-260, 0});
  StepFor(0.3f);
  EXPECT_NEAR(Middle("B").x, 640, 0.1);
  EXPECT_EQ(settled->back(), ObjectNamed("B"));
}

TEST_F(Lists, AFocusListCentresOneChildAndDimsTheOthers) {
  Show(R"(
  - name: List
    use: ui/focus_list
    children:
      - {name: A, rect: {}, components: [CanvasGroup, FocusLamp]}
      - {name: B, rect: {}, components: [CanvasGroup, FocusLamp]})");
  const auto list = ComponentOn<ScrollerFocusCenter>("List");
  // An empty list has nothing to focus, and OnNext must get through that. Init without arguments
  // then takes the children.
  list->Init(List<Handle<SceneObject>>::Empty());
  list->OnNext();
  list->Init();
  EXPECT_FALSE(ComponentOn<FocusLamp>("A")->isLit);

  // With true the child is in the centre at once, with no frame in between.
  list->SetTarget(ObjectNamed("B"), true);
  EXPECT_NEAR(Middle("B").y, 360, 0.1);
  list->OnNext();
  StepFor(1.5f);
  list->SetTarget(ObjectNamed("A"));
  // The drag lasts ten frames, and A has to be in the centre when it ends.
  Drag({640, 360}, {0, 200});
  EXPECT_NEAR(Middle("A").y, 360, 0.1);
  // The focused child is enlarged to 1.1 and opaque; the other keeps its size at half opacity and
  // has its lamp off.
  for (const auto& [name, scale, alpha] : {std::tuple{"A", 1.1f, 1.0f}, {"B", 1.0f, 0.5f}}) {
    EXPECT_NEAR(ObjectNamed(name)->GetLocalScale().x, scale, 0.001);
    EXPECT_EQ(ComponentOn<CanvasGroup>(name)->alpha, alpha);
    EXPECT_EQ(ComponentOn<FocusLamp>(name)->isLit, alpha == 1);
  }
}

TEST_F(Lists, AnEndlessStripBringsChildrenBackOnTheOtherSide) {
  Show(R"(
  - name: Strip
    use: widgets/scroll_row
    spacing: 0
    rect: {size: [300, 100]}
    components: [UI_InfiniteScroll2, {ScrollView: {inertia: false}}]
    children: [{name: A, rect: {size: 100}}, {name: B, rect: {size: 100}}, {name: C, rect: {size: 100}}])");
  // The children start at 540, 640 and 740. After 100 to the right C would stand at 840, outside
  // the view, so it is moved to 540, left of A. Inertia is off, so the distance stays exactly 100.
  Drag({640, 360}, {100, 0});
  Step();
  EXPECT_NEAR(Middle("A").x - Middle("C").x, 100, 0.1);
  EXPECT_NEAR(Middle("B").x - Middle("A").x, 100, 0.1);
}

}  // namespace
}  // namespace tarvil::ui
