/*
 * Checks rounding, angles, smoothing, curves and random numbers against results worked out by
 * hand. Exact comparison is used where the result must be exact, and a tolerance where
 * trigonometry or many small steps gather error. The random tests replace the shared seed or
 * source before they rely on it.
 */
#include "engine/base/math/math.h"

#include <gtest/gtest.h>

#include "engine/base/math/curve.h"
#include "engine/base/math/random.h"

namespace tarvil {
namespace {

TEST(Math, RoundsHalvesToEvenAndSurvivesWildNumbers) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(RoundToInt(-2.5), -2);
  // Values outside the range of int stop at its limit and NaN becomes 0, where a plain cast would
  // be undefined.
  EXPECT_EQ(FloorToInt(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(CeilToInt(NAN), 0);
}

TEST(Math, TurnsTheShortWayWithTheSignOfYaw) {
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  // The short way from 10 to 350 is -20, and a quarter of that leads to 5.
  EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.25f), 5);
  EXPECT_NEAR(SignedAngle(kForward, FromEuler({0, -70, 0}) * kForward, kUp), -70, 1e-3);
  EXPECT_FLOAT_EQ(SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90);
  EXPECT_NEAR(HeadingOf(FromEuler({0, 70, 0}) * kForward), 70, 1e-3);
  EXPECT_NEAR(HeadingOf(FromEuler({0, -170, 0}) * kForward), -170, 1e-3);
  EXPECT_NEAR(ToEuler(Slerp(FromEuler({0, 350, 0}), FromEuler({0, 30, 0}), 0.5f)).y, 10, 1e-3);
  // The short way to 270 is -90, so halfway lies at -45, which reads as 315. The blend must also
  // come out with unit length.
  const Quaternion blend = Lerp(FromEuler({0, 0, 0}), FromEuler({0, 270, 0}), 0.5f);
  EXPECT_NEAR(glm::length(blend), 1, 1e-5);
  EXPECT_NEAR(ToEuler(blend).y, 315, 1e-2);
  // Opposite vectors have a zero cross product, so the turning axis cannot come from it.
  EXPECT_NEAR(Angle(FromToRotation(kUp, -kUp) * kUp, -kUp), 0, 1e-3);
}

TEST(Math, ApproachesATargetWithoutPassingIt) {
  EXPECT_EQ(MoveTowards(Vector2(0, 0), Vector2(3, 4), 2.5f), Vector2(1.5f, 2));
  EXPECT_EQ(MoveTowards(1, -1, 5), -1);

  constexpr float kStep = 0.02f;
  constexpr float kMaxSpeed = 5;
  float value = 0;
  float velocity = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const float next = SmoothDamp(value, 10, velocity, 0.2f, kMaxSpeed, kStep);
    // At most 5 * 0.02 = 0.1 per frame, with one percent left for rounding.
    ASSERT_LE(next - value, kMaxSpeed * kStep * 1.01f);
    ASSERT_LE(next, 10);
    value = next;
  }
  EXPECT_NEAR(value, 10, 1e-3);
  EXPECT_EQ(SmoothDamp(1, 2, velocity = 0, 0, kInfinity, 0), 1);
}

TEST(Curve, FollowsTangentsAndHoldsItsEnds) {
  EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 5, 30).Evaluate(2), 15);
  // With flat ends the curve is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(Curve::Linear().Evaluate(-1), 0);
  EXPECT_EQ(Curve::Linear().Evaluate(2), 1);
  const Gradient gradient{{{0, Color::Black()}, {0.5f, Color::White()}, {1, Color::Clear()}}};
  EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(Random, RepeatsForASeedAndNeverReachesTheEnd) {
  Random::Seed(7);
  const float first = Random::Value();
  EXPECT_NE(Random::Value(), first);
  Random::Seed(7);
  EXPECT_EQ(Random::Value(), first);
  // A source that returns 1 itself must still stay below the open end.
  Random::SetSource([] { return 1.0; });
  EXPECT_EQ(Random::Range(-3, 10), 9);
  EXPECT_LT(Random::Value(), 1);
}

}  // namespace
}  // namespace tarvil
