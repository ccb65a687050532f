/*
 * Checks the glide and the turn of the showroom camera against a clock that the tests step.
 * Position is tested on the camera's own object and rotation on a separate root, which a test has
 * to supply. Both motions have a forced form that must take effect within the call.
 */
#include "inventory/screens/shell/showroom_props.h"

#include "engine/base/math/math.h"
#include "support/world_test.h"

namespace tarvil::inventory {
namespace {

using CameraGlide = WorldTest;

// Gives the angle of the rotation from a to b, between 0 and 180. A quaternion and its negative
// are the same rotation, hence the absolute w. For a quarter turn both arguments are about 0.707,
// so the result is 2 * 45 = 90. Unlike an arc cosine of w, atan2 stays accurate near zero, where
// the tests compare.
float DegreesBetween(Quaternion a, Quaternion b) {
  const Quaternion between = glm::inverse(a) * b;
  return glm::degrees(2 * std::atan2(glm::length(Vector3(between.x, between.y, between.z)), std::abs(between.w)));
}

TEST_F(CameraGlide, MovesAtAnEvenSpeedAndStopsOnTheFocus) {
  const auto camera = Spawn<InventoryCameraAnimator>("Camera");
  camera->moveSpeed = 2;
  const auto focus = SceneObject::Create("Focus");
  focus->SetPosition({3, 0, 0});

  camera->SetFocusThingInfo(focus, false);
  // At speed 2 the first second covers 2 of the 3 units. The next could cover 2 more but must end
  // exactly on the focus.
  StepFor(1);
  EXPECT_NEAR(camera->sceneObject->GetPosition().x, 2, 0.05f);
  StepFor(1);
  EXPECT_EQ(camera->sceneObject->GetPosition(), Vector3(3, 0, 0));

  focus->SetPosition({-1, 0, 0});
  camera->SetFocusThingInfo(focus, true);
  EXPECT_EQ(camera->sceneObject->GetPosition(), Vector3(-1, 0, 0)) << "Forced, it is there at once.";
}

TEST_F(CameraGlide, TurnsTheRootTheShorterWayAndStaysARotation) {
  // The shorter ways are 90 degrees for the first case and 175 for the second, just short of the
  // point where both ways are equal.
  const struct {
    const char* name;
    Vector3 start;
    Vector3 target;
  } cases[] = {
      {"a quarter to the left, written as three quarters to the right", {0, 0, 0}, {0, 270, 0}},
      {"nearly a half turn", {0, 10, 0}, {0, 185, 0}},
      {"pitch and yaw together", {26, 28, 0}, {34, -24, 0}},
  };
  for (const auto& [name, start, target] : cases) {
    SCOPED_TRACE(name);
    const auto camera = Spawn<InventoryCameraAnimator>("Camera");
    camera->rotateSpeed = 3;
    camera->cameraRotateRoot = SceneObject::Create("Root");
    camera->cameraRotateRoot->SetEulerAngles(start);
    const Quaternion goal = FromEuler(target);

    camera->SetRotateTo(target, false);
    float left = DegreesBetween(camera->cameraRotateRoot->GetRotation(), goal);
    for (int frame = 0; frame < 180; ++frame) {
      Step();
      const Quaternion now = camera->cameraRotateRoot->GetRotation();
      // Blending quaternions without normalizing them would shorten them, and the root would no
      // longer hold a pure rotation.
      ASSERT_NEAR(glm::length(now), 1, 1e-4f) << "frame " << frame;
      const float nowLeft = DegreesBetween(now, goal);
      // Going the long way round in the first case would raise the angle left from 90 towards 180,
      // and fail here at once. The small allowance is for rounding.
      ASSERT_LE(nowLeft, left + 1e-3f) << "frame " << frame << ": it never turns away from the target";
      left = nowLeft;
    }
    EXPECT_LT(left, 0.1f);
  }
}

TEST_F(CameraGlide, AForcedTurnIsThereAtOnceAndWantsARoot) {
  const auto camera = Spawn<InventoryCameraAnimator>("Camera");
  camera->SetRotateTo({0, 90, 0}, true);
  Step();
  EXPECT_EQ(camera->sceneObject->GetRotation(), Quaternion()) << "Without a root nothing turns.";

  camera->cameraRotateRoot = SceneObject::Create("Root");
  camera->SetRotateTo({0, 90, 0}, true);
  EXPECT_LT(DegreesBetween(camera->cameraRotateRoot->GetRotation(), FromEuler({0, 90, 0})), 0.01f);
}

}  // namespace
}  // namespace tarvil::inventory
