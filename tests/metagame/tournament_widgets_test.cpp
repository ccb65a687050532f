/*
 * Drives the tournament road, a waypoint path and the ready window in scenes built from source
 * strings, then checks the positions and answers that come out. The tests find their objects by
 * name and advance time themselves, so a check that depends on motion has to follow a step.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/polyline.h"
#include "metagame/tournaments/widgets/are_you_ready_window.h"
#include "metagame/tournaments/widgets/magic_pass.h"
#include "metagame/tournaments/widgets/path_with_waypoints.h"
#include "metagame/tournaments/widgets/ui_timer_with_events.h"
#include "scene_support/scene_source.h"
#include "support/world_test.h"

namespace tarvil::metagame {
namespace {

using TournamentWidgets = WorldTest;

// Replays one whole gesture: a begin, one drag per step, an end. Each step is a movement relative
// to the one before, not a position.
void Draw(MagicPass& pass, std::initializer_list<Vector2> steps) {
  pass.OnBeginDrag({});
  for (const Vector2& step : steps) pass.OnDrag({.delta = step});
  pass.OnEndDrag({});
}

TEST_F(TournamentWidgets, TheRoadIsClimbedOnceAndAgainOnItsGesture) {
  LoadSceneSource("- {name: Screen, use: widgets/screen, children: [{use: metagame/tournaments/road}]}");
  const auto distanceTo = [](const char* step) {
    return glm::distance(ObjectNamed("Climber")->GetPosition(), ObjectNamed(step)->GetPosition());
  };
  const Vector3 watermark = ObjectNamed("Watermark")->GetLocalPosition();
  StepFor(3);
  EXPECT_LT(distanceTo("Step6"), 0.1f);
  EXPECT_LT(ObjectNamed("Watermark")->GetLocalPosition().x, watermark.x);
  const List<Vector2> trail = ComponentOn<Polyline>("Trail")->GetPoints();
  ASSERT_EQ(trail.Count(), 7);
  EXPECT_LT(glm::distance(trail[2], Vector2(ObjectNamed("Step3")->GetLocalPosition())), 0.1f);

  const auto timer = ComponentOn<UITimerWithEvents>("Road");
  Draw(*ComponentOn<MagicPass>("Road"), {{20, 0}, {0, 20}});
  EXPECT_FALSE(timer->IsEnabled());
  // The first gesture, 20 in x and then 20 in y, left the timer off. This one adds up to 40 in x
  // and -12 in y, and it turns the timer on.
  Draw(*ComponentOn<MagicPass>("Road"), {{20, 0}, {20, 0}, {0, -4}, {0, -4}, {0, -4}});
  EXPECT_TRUE(timer->IsEnabled());
  Step();
  EXPECT_LT(distanceTo("Step1"), 0.1f);
}

TEST_F(TournamentWidgets, APathSkipsASegmentWithoutLength) {
  // A and B share the origin and C lies 4 along x, so the first segment has no length. Distance 1
  // therefore gives x 1 with index 1, while -1 and 9 are held to the two ends, x 0 and x 4.
  LoadSceneSource(R"(
- name: Path
  components: [{PathWithWaypoints: {waypoints: ["@A", "@B", "@C"]}}]
  children: [{name: A}, {name: B}, {name: C, position: [4, 0, 0]}])");
  const struct {
    float distance, x;
    int index;
  } cases[] = {{-1, 0, 0}, {1, 1, 1}, {9, 4, 2}};
  for (const auto& [distance, x, index] : cases) {
    SCOPED_TRACE(distance);
    const auto place = ComponentOn<PathWithWaypoints>("Path")->DistanceToPosition(distance);
    EXPECT_EQ(place->position.x, x);
    EXPECT_EQ(place->index, index);
  }
}

TEST_F(TournamentWidgets, TheReadyWindowClosesWithItsAnswer) {
  LoadSceneSource("- {use: metagame/tournaments/ready_window}");
  const auto window = ComponentOn<AreYouReadyWindow>("ReadyWindow");
  std::vector<bool> answers;
  window->OnWindowClose = [&](bool accepted) { answers.push_back(accepted); };
  for (const char* button : {"Ready", "NotReady"}) {
    window->ShowWindow();
    StepFor(0.5f);
    ComponentOn<Button>(button)->Click();
    StepFor(0.5f);
    EXPECT_FALSE(window->sceneObject->IsActiveSelf());
  }
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace tarvil::metagame
