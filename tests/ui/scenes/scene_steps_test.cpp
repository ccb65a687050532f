#include <gmock/gmock.h>

#include "scene_support/scene_source.h"
#include "support/log_capture.h"
#include "support/world_test.h"
#include "ui/scenes/actions/async_actions.h"
#include "ui/scenes/scene_manager_cache.h"
#include "ui/scenes/scene_readiness.h"

namespace tarvil::ui {
namespace {

using SceneSteps = WorldTest;

TEST_F(SceneSteps, ASequenceSharesItsProgressAndOutlivesAFailingStep) {
  const LogCapture log;
  const auto slow = MakeRef<AsyncOperationCompletable>();
  slow->progress = 0.5f;
  int ran = 0;
  AsyncActionBuilder steps;
  steps.Add([&] { ++ran; });
  steps.Add([] { throw std::runtime_error("a bad step"); });
  steps.Add([&] { return slow; });
  steps.Add([&] { ++ran; });

  const auto sequence = AsyncActionComposer(steps.Build()).Invoke();
  EXPECT_EQ(sequence->Progress(), 0.625f);
  EXPECT_EQ(ran, 1);
  slow->Done();
  Step();

  EXPECT_TRUE(sequence->IsDone());
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(log.Count("a bad step"), 1);
}

TEST_F(SceneSteps, AHiddenSceneComesBackAsItWas) {
  const auto scene = LoadSceneSource("[{name: Menu}, {name: Popup, active: false}]");
  int shown = 0;
  SceneManagerCache::SceneActivated().Subscribe([&] { ++shown; });
  SceneManagerCache::DeactivateScene(scene);
  SceneManagerCache::DeactivateScene(scene);
  EXPECT_FALSE(ObjectNamed("Menu")->IsActiveSelf());

  SceneManagerCache::ActivateScene(scene);
  SceneManagerCache::ActivateScene(scene);
  EXPECT_TRUE(ObjectNamed("Menu")->IsActiveSelf());
  EXPECT_FALSE(ObjectNamed("Popup")->IsActiveSelf());
  EXPECT_EQ(shown, 1);
}

TEST_F(SceneSteps, ReadinessWaitsForEachRootInTurnAndNotForASceneThatCannotLoad) {
  const auto scene = LoadSceneSource(R"(
- {name: First, components: [OnStartAwaiter: {waitLoad: 1.5}]}
- {name: Second, components: [AsyncSceneLoader: {scene: Nowhere}]}
- {name: Third, children: [{name: NotARoot, components: [OnStartAwaiter]}]}
)");
  const auto readiness = AsyncSceneLoader::WaitAsyncOperations(scene);
  StepFor(1.9f);
  EXPECT_NEAR(readiness->Progress(), 1.0f / 3, 1e-5);
  StepFor(0.2f);
  EXPECT_TRUE(readiness->IsDone());
}

}  // namespace
}  // namespace tarvil::ui
