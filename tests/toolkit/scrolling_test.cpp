/*
 * Drags, flings and wheels scroll views and checks where their rows come to rest. ShowView builds
 * the view and fills it with numbered rows, and the tests find those rows again by number. Most
 * positions are measured on screen, as the distance between a row and the view, so they hold
 * whatever the content's own coordinates are.
 */
#include "engine/ui/scrolling/looping_scroll.h"
#include "engine/ui/scrolling/page_carousel.h"
#include "toolkit/toolkit_test.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

class Scrolling : public ToolkitTest {
 protected:
  /// A view of 300 x 300 with rows of 100, named "0", "1"...
  Handle<ScrollView> ShowView(std::string_view widget, int rows) {
    Show(fmt::format(" [{{name: View, use: widgets/{}, rect: {{size: 300}}}}]", widget));
    for (int row = 0; row < rows; ++row) {
      const auto rect = Spawn<RectTransform>(std::to_string(row), ObjectNamed("Content"));
      rect->SetSize(Vector2(100));
    }
    // The new rows have to be laid out before a test measures them.
    Step();
    return ComponentOn<ScrollView>("View");
  }
  // How far the top of row 0 lies above the top of the view: 0 at the start, positive further down
  // the list, negative when pulled past the start.
  static float Scrolled() { return ScreenRect("0").Max().y - ScreenRect("View").Max().y; }
};

TEST_F(Scrolling, AFlingCoastsAndComesToRest) {
  const auto view = ShowView("scroll_list", 30);
  EXPECT_EQ(view->GetVerticalPosition(), 1);
  // The 50 pixels sideways are dropped, because this list scrolls vertically.
  Drag(Middle("View"), {50, 120});
  EXPECT_NEAR(Scrolled(), 120, 0.1);
  EXPECT_EQ(Middle("0").x, Middle("View").x);

  StepFor(4);
  EXPECT_GT(Scrolled(), 300);
  const auto moves = Heard(view->onValueChanged);
  Step(5);
  EXPECT_THAT(*moves, ElementsAre());
}

TEST_F(Scrolling, TheEndsSpringBackStopOrAreNotThere) {
  const struct {
    ScrollMovement movement;
    float held;
    float afterwards;
  } cases[] = {{ScrollMovement::Elastic, -80, 0}, {ScrollMovement::Clamped, 0, 0}, {ScrollMovement::Free, -200, -200}};
  // Two rows are shorter than the view, so a pull leaves the permitted range at once. No frame
  // runs between the release and the reading of held, so the spring has not acted yet. Free comes
  // last because it leaves the list displaced.
  const auto view = ShowView("scroll_list", 2);
  view->inertia = false;
  for (const auto& [movement, held, afterwards] : cases) {
    view->movement = movement;
    Drag(Middle("View"), {0, -200});
    EXPECT_NEAR(Scrolled(), held, 1);
    StepFor(2);
    EXPECT_NEAR(Scrolled(), afterwards, 0.1);
  }
}

TEST_F(Scrolling, TheWheelAndCodeStayWithinTheContent) {
  const auto view = ShowView("scroll_list", 10);
  Input().Wheel(Middle("View"), {0, -2});
  EXPECT_NEAR(Scrolled(), 2 * view->wheelStep, 0.1);
  Input().Wheel(Middle("View"), {0, 50});
  EXPECT_NEAR(Scrolled(), 0, 0.1);

  EXPECT_FALSE(probe::IsVisible(ObjectNamed("5")));
  // Row 5 lies below the view and is brought in just far enough to touch the bottom edge.
  probe::ScrollIntoView(ObjectNamed("5"));
  EXPECT_EQ(Box("5")[1], Box("View")[1]);

  Spawn<RectTransform>("New", ObjectNamed("Content"))->SetHeight(50);
  // No Step comes after the new row is added, so the call has to take its height into account by
  // itself.
  view->ScrollToBottom();
  EXPECT_EQ(Box("New")[1], Box("View")[1]);
}

TEST_F(Scrolling, ALoopBringsItsItemsRoundOnBothAxes) {
  // A round is five items of 100 with gaps of 12 or 8. Half a round and then two and a half make
  // three whole ones, which bring item 1 back to its start.
  for (const auto& [widget, round] :
       {std::pair{"scroll_row", Vector2(5 * 112, 0)}, {"scroll_list", Vector2(0, 5 * 108)}}) {
    SCOPED_TRACE(widget);
    const auto view = ShowView(widget, 5);
    view->inertia = false;
    view->sceneObject->AddComponent<LoopingScroll>()->Init();
    const auto start = Box("1");
    Drag(Middle("View"), round * 0.5f);
    EXPECT_NE(Box("1"), start);
    Drag(Middle("View"), round * 2.5f);
    Step();
    EXPECT_EQ(Box("1"), start);
    ObjectNamed("Screen")->DestroyNow();
  }
}

TEST_F(Scrolling, ACarouselRestsOnAPage) {
  ShowView("carousel", 3);
  const auto carousel = ComponentOn<PageCarousel>("View");
  const auto pages = Heard(carousel->onPageChanged);
  carousel->LayOutPages();

  // -20 falls back to page 0 without an event, -90 and -200 lead to pages 1 and 2, the second -200
  // finds no further page, and 90 returns to 1.
  for (const float distance : {-20.0f, -90.0f, -200.0f, -200.0f, 90.0f}) {
    Drag(Middle("View"), {distance, 0});
    StepFor(1);
  }
  EXPECT_THAT(*pages, ElementsAre(1, 2, 1));
  EXPECT_EQ(Box("1"), Box("View"));

  ObjectNamed("1")->DestroyNow();
  ObjectNamed("2")->DestroyNow();
  // The page that was showing is gone, so the carousel has to fall back on the one that is left.
  carousel->LayOutPages();
  EXPECT_EQ(Box("0"), Box("View"));
}

}  // namespace
}  // namespace tarvil
