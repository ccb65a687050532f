/*
 * Checks the camera's conversions between world, viewport and screen points, and the life of a
 * particle effect over simulated time. Both parts spawn a component in a test world and compare it
 * with numbers worked out by hand.
 */
#include "engine/render/camera.h"

#include "engine/render/effects/particle_system.h"
#include "engine/render/screen.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

using CameraTest = WorldTest;
using ParticleTest = WorldTest;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 0.02f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(CameraTest, ConvertsBetweenTheWorldTheViewportAndTheScreen) {
  Screen::SetSize(400, 100);
  const auto camera = Spawn<Camera>();
  camera->fieldOfView = 90;
  camera->viewport = {{0.5f, 0}, {0.5f, 1}};
  camera->sceneObject->SetPosition({0, 2, 0});
  camera->sceneObject->SetEulerAngles({0, 90, 0});

  // Looking along +x, right is -z.
  const Vector3 point{10, 7, -10};
  // The right half of a 400 by 100 screen is 200 by 100, an aspect of 2. At depth 10 a 90 degree
  // view is 20 high and 40 wide, and the point lies 10 right and 5 up: 0.5 + 10/40 and 0.5 + 5/20.
  ExpectNear(camera->WorldToViewportPoint(point), {0.75f, 0.75f, 10});
  ExpectNear(camera->WorldToScreenPoint(point), {350, 75, 10});
  ExpectNear(camera->ScreenToWorldPoint({350, 75, 10}), point);
  // Behind the camera the depth is negative, which mirrors the sides: 0.5 + 10/-40 = 0.25.
  ExpectNear(camera->WorldToViewportPoint({-10, 2, -10}), {0.25f, 0.5f, -10});

  const Ray ray = camera->ScreenPointToRay({350, 75});
  EXPECT_NEAR(ray.origin.x, camera->nearClipPlane, 1e-4f);
  ExpectNear(ray.PointAt(glm::distance(ray.origin, point)), point);
}

TEST_F(ParticleTest, StopsOnceAfterItsLastParticleAndPlaysAgainWhenShown) {
  const auto effect = Spawn<ParticleSystem>();
  effect->burst = 3;
  effect->rate = 10;
  effect->duration = 0.55f;
  effect->lifetime = {1, 1};
  int stops = 0;
  effect->onStop.Subscribe([&] { ++stops; });

  StepFor(0.9f);
  // The burst of 3 plus one particle every 0.1 s until 0.55 s makes 3 + 5 = 8, and none is yet a
  // second old.
  EXPECT_EQ(effect->ParticleCount(), 8);
  StepFor(0.4f);
  // Emission is over at 1.3 s, but the particle from 0.5 s lives until 1.5 s, so the effect has
  // not stopped.
  EXPECT_EQ(stops, 0);
  StepFor(1);
  EXPECT_EQ(stops, 1);

  effect->sceneObject->Hide();
  effect->sceneObject->Show();
  Step();
  EXPECT_EQ(effect->ParticleCount(), 3);
}

}  // namespace
}  // namespace tarvil
