/*
 * Moves and scales an object with tweens and watches when their completion callback runs and when
 * coroutines that await them go on. Reaching the end does both, while a kill or a destroyed target
 * only frees the waiters.
 */
#include "engine/async/tween.h"

#include "engine/scene/scene_object.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

Task<> Await(Tween tween) { co_await tween; }

struct Tweens : WorldTest {
  float X() const { return object->GetLocalPosition().x; }

  Handle<SceneObject> object = SceneObject::Create("Panel");
  int completions = 0;
  Callback<> count = [this] { ++completions; };
};

TEST_F(Tweens, EaseToTheirEndAlsoWhileHidden) {
  object->SetLocalPosition({10, 5, 0});
  object->Hide();
  const Task<> waiter = Await(Tween::LocalX(object, 20, 1, Tween::Snap::WholeUnits).OnComplete(count));
  Tween::LocalScale(object, Vector3(3), 1, Ease::Linear);
  // Linear motion would be near 15 here; the default ease is further on, and snapping makes it a
  // whole 18. In all, 31 + 28 + 1 frames make up the second.
  Step(31);
  EXPECT_EQ(X(), 18);
  Step(28);
  EXPECT_TRUE(waiter.IsRunning());
  Step();
  EXPECT_EQ(object->GetLocalPosition(), Vector3(20, 5, 0));
  EXPECT_EQ(object->GetLocalScale(), Vector3(3));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(waiter.Succeeded());
}

TEST_F(Tweens, AKillOrALostTargetReleasesTheWaitersWithoutCompleting) {
  const Tween killed = Tween::LocalX(object, 100, 1).OnComplete(count);
  const Task<> first = Await(killed);
  Step(10);
  const float reached = X();
  killed.Kill();
  // The waiter is freed inside Kill, without a frame.
  EXPECT_TRUE(first.Succeeded());
  StepFor(1);
  EXPECT_EQ(X(), reached);

  // Even a tween of no duration has not completed before the next step, so the destroyed target
  // comes first.
  const Task<> second = Await(Tween::LocalX(object, 0, 0).OnComplete(count));
  object->DestroyNow();
  Step();
  EXPECT_TRUE(second.Succeeded());
  EXPECT_EQ(completions, 0);
  // An empty tween does not hold its waiter up.
  EXPECT_TRUE(Await(Tween()).Succeeded());
}

}  // namespace
}  // namespace tarvil
