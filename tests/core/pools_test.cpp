/*
 * Tests two object pools: the shared PoolSystem, which keeps returned objects per template and
 * hands out the latest first, and PoolObjects, which prepares copies under its own root. The tests
 * take objects, return them and check which one comes back, where and in what state. A handle
 * turns false once its object is destroyed, which is how destruction is seen.
 */
#include "core/pools/pool_objects.h"
#include "core/pools/pool_system.h"
#include "core/pools/return_to_pool_system.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

class Pools : public WorldTest {
 protected:
  // `owned` keeps the detached template alive and must be declared before `row`, which is
  // initialised from it.
  const std::shared_ptr<SceneObject> owned = SceneObject::CreateDetached("Row");
  const Handle<SceneObject> row = owned.get();
  const Handle<SceneObject> list = SceneObject::Create("List");
};

TEST_F(Pools, ReuseTheLastReturnedOnceAndSkipTheDestroyed) {
  const auto first = PoolSystem::Instantiate(row, list);
  const auto second = PoolSystem::Instantiate(row, list);
  const auto third = PoolSystem::Instantiate(row, list);
  PoolSystem::Return(second, true);
  PoolSystem::Return(first, false);
  // Already returned, so this second call is ignored: `first` is stored once and stays under
  // `list` despite the true.
  PoolSystem::Return(first, true);
  EXPECT_EQ(second->GetPath(), "PoolSystem/Row/Row");
  EXPECT_EQ(first->GetParent(), list);
  EXPECT_FALSE(first->IsActiveSelf());
  second->DestroyNow();

  EXPECT_EQ(PoolSystem::Instantiate(row, list), first);
  EXPECT_TRUE(first->IsActiveInHierarchy());
  EXPECT_EQ(list->GetChild(1), first);
  // `second` was destroyed while stored, so its entry is skipped and a new copy is made.
  const auto fresh = PoolSystem::Instantiate(row, list);
  EXPECT_TRUE(fresh && fresh != first && fresh != third);
}

TEST_F(Pools, AReusedRootIsPlacedAndGoesWithTheActiveScene) {
  const auto battle = world.AddScene("Battle");
  world.FinishLoading(battle);
  const auto tracer = PoolSystem::Instantiate(row);
  PoolSystem::Return(tracer);
  EXPECT_EQ(PoolSystem::Instantiate(row, {1, 2, 3}, Quaternion()), tracer);
  EXPECT_EQ(tracer->GetPosition(), Vector3(1, 2, 3));
  world.UnloadScene(battle);
  EXPECT_FALSE(tracer);
}

TEST_F(Pools, ReturningAllChildrenDestroysStrangers) {
  const auto first = PoolSystem::Instantiate(row, list);
  const auto stranger = SceneObject::Create("Header", list);
  PoolSystem::Instantiate(row, list);
  PoolSystem::ReturnAllChildren(list);
  Step();
  EXPECT_FALSE(stranger);
  EXPECT_EQ(list->ChildCount(), 0);
  // The last one returned goes out first, so getting `first` means the children were returned from
  // the end of the list.
  EXPECT_EQ(PoolSystem::Instantiate(row, list), first);
}

TEST_F(Pools, PreWarmingIsSpreadOverFrames) {
  const Task<> warming = PoolSystem::PreWarm(row, 25, list);
  // One copy is made at once and ten more per frame, until the last frame adds the remaining four.
  for (const int made : {1, 11, 21}) {
    EXPECT_EQ(list->ChildCount(), made);
    EXPECT_TRUE(warming.IsRunning());
    Step();
  }
  EXPECT_TRUE(warming.IsDone());
  EXPECT_EQ(list->ChildCount(), 25);
  EXPECT_FALSE(list->Children().Any([](const auto& child) { return child->IsActiveSelf(); }));
}

TEST_F(Pools, ATimedReturnStartsAfreshOnEachTake) {
  const auto timer = row->AddComponent<ReturnToPoolSystem>();
  timer->destroyAfterEnable = true;
  const auto marker = PoolSystem::Instantiate(timer, list);
  StepFor(2);
  marker->Return();
  ASSERT_EQ(PoolSystem::Instantiate(timer, list), marker);
  // Afterwards 4.9 seconds have passed since the first take but only 2.9 since the second, so a
  // timer that was not restarted would have fired.
  StepFor(2.9f);
  EXPECT_TRUE(marker->IsActiveAndEnabled());
  StepFor(0.2f);
  EXPECT_FALSE(marker->IsActiveAndEnabled());
}

TEST_F(Pools, ALocalPoolHandsOutWhatItPrepared) {
  row->AddComponent<ReturnToPoolSystem>();
  row->SetLocalScale(Vector3(2));
  const auto pool = Spawn<PoolObjects>();
  pool->template_ = row;
  pool->initPoolSize = 2;
  pool->InitPool();
  const auto prepared = pool->rootPool->GetChild(1);

  EXPECT_EQ(pool->GetObjectT<ReturnToPoolSystem>(list)->sceneObject, prepared);
  EXPECT_EQ(prepared->GetParent(), list);
  EXPECT_EQ(prepared->GetLocalScale(), Vector3(1));
  // True destroys the object instead of storing it, leaving one prepared copy.
  pool->ReturnObject(prepared, true);
  Step();
  EXPECT_FALSE(prepared);
  EXPECT_EQ(pool->rootPool->ChildCount(), 1);
}

}  // namespace
}  // namespace tarvil
