/*
 * Checks two gesture widgets with simulated pointer and wheel input: a pad that turns drags and
 * wheel notches into swipes and rotates a model, and a slider bent along an arc. The tables give a
 * movement and the swipes or value that it must produce. The cases share one widget, so a slider
 * case that must change nothing relies on the value left by the case before it.
 */
#include "toolkit/toolkit_test.h"
#include "ui/gestures/swipe_recognize.h"
#include "ui/gestures/ui_arc_slider.h"

namespace tarvil::ui {
namespace {

using Gestures = ToolkitTest;

TEST_F(Gestures, ALongDragIsASwipeOnEachAxisAndTurnsTheModel) {
  Show(R"(
  - name: Pad
    components: [HitArea, {SwipeRecognize: {pixelDragThreshold: 1, OnDragSwipe: "@Model.OnDrag"}}]
    children: [{name: Model, components: [{RotatorSwipeDrag: {speed: 10}}]}])");
  const auto pad = ComponentOn<SwipeRecognize>("Pad");
  std::string heard;
  pad->OnLeftRightSwipe.Subscribe([&] { heard += "left "; });
  pad->OnRightLeftSwipe.Subscribe([&] { heard += "right "; });
  pad->OnUpDownSwipe.Subscribe([&] { heard += "down "; });
  pad->OnDownUpSwipe.Subscribe([&] { heard += "up "; });

  // A unit is 192 pixels here: 1280 to 400 of the reference, at 60 frames a second.
  const std::pair<Vector2, const char*> cases[] = {
      {{-180, 180}, ""}, {{-200, -200}, "left down "}, {{0, 200}, "up "}, {{384, 0}, "right "}};
  for (const auto& [by, swipes] : cases) {
    heard.clear();
    ComponentOn<RotatorSwipeDrag>("Model")->ReturnDefaultRotate();
    Drag({640, 360}, by);
    EXPECT_EQ(heard, swipes);
  }
  // The rotation is reset before each drag, so only the last one counts: 384 / 192 = 2 units at
  // speed 10 are 20 degrees backwards, or 340.
  EXPECT_NEAR(ObjectNamed("Model")->GetLocalEulerAngles().y, 340, 0.1);

  // The wheel shows what lies the way it turns, a notch a swipe, and halves of a notch add up.
  const std::pair<std::vector<Vector2>, const char*> turns[] = {
      {{{0, 1}}, "down "}, {{{0, -2}}, "up up "}, {{{0.5f, 0}, {0.5f, 0}}, "left "}, {{{-1, 0.4f}}, "right "}};
  for (const auto& [notches, swipes] : turns) {
    heard.clear();
    for (const Vector2& turn : notches) InputSystem::Get().Wheel({640, 360}, turn);
    EXPECT_EQ(heard, swipes);
  }
}

TEST_F(Gestures, AnArcSliderTakesPressesOnItsArcAndStopsAtTheNearerEnd) {
  Show("\n  - {name: Zoom, use: ui/arc_slider, size: 448, min: 10, max: 100, value: 10}");
  const auto slider = ComponentOn<UIArcSlider>("Arc");
  const auto at = [](float degrees, float radius = 200) {
    return Vector2(640, 360) + Vector2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * radius;
  };
  const struct {
    Vector2 from;
    Vector2 to;
    float value;
  } cases[] = {
      {at(30), at(30), 40},  {at(45, 150), at(45), 40}, {at(120), at(45), 40},     {at(95), at(95), 100},
      {at(10), at(-90), 10}, {at(10), at(170), 100},    {at(10), at(60, 330), 70},
  };
  for (const auto& [from, to, value] : cases) {
    Drag(from, to - from);
    EXPECT_NEAR(slider->GetValue(), value, 0.01);
  }
  EXPECT_LT(glm::distance(Middle("Handle"), at(60)), 0.1);

  // With a handle set, a press elsewhere on the arc no longer moves the value; the drag has to
  // begin on the handle, which stands at 60 degrees.
  slider->handle = ObjectNamed("Handle");
  TapAt(at(10));
  EXPECT_NEAR(slider->GetValue(), 70, 0.01);
  Drag(at(60), at(20) - at(60));
  EXPECT_NEAR(slider->GetValue(), 30, 0.01);
}

}  // namespace
}  // namespace tarvil::ui
