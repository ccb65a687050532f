/*
 * Checks the building blocks of a scene change: action sequences, the pause before a transition's
 * action, unloading, hiding and showing scenes, and the wait until a scene is ready. The
 * operations are started directly, without the dispatcher, and time moves only when a test steps
 * the world. That lets the tests tell work done within the call from work that costs a frame.
 */
#include <gmock/gmock.h>

#include "core/settings/saved_settings.h"
#include "scene_support/scene_source.h"
#include "support/log_capture.h"
#include "support/world_test.h"
#include "ui/scenes/actions/async_actions.h"
#include "ui/scenes/scene_manager_cache.h"
#include "ui/scenes/scene_manager_helper.h"
#include "ui/scenes/scene_readiness.h"
#include "ui/scenes/transitions/transition_consumers.h"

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
  // The four steps weigh the same and the failed one counts as finished: (1 + 1 + 0.5 + 0) / 4 =
  // 0.625.
  EXPECT_EQ(sequence->Progress(), 0.625f);
  EXPECT_EQ(ran, 1);
  slow->Done();
  Step();

  EXPECT_TRUE(sequence->IsDone());
  EXPECT_EQ(ran, 2);
  // The exception ends up in the log once and does not reach the code that invoked the sequence.
  EXPECT_EQ(log.Count("a bad step"), 1);
}

TEST_F(SceneSteps, ATransitionRunsItsActionAfterAFrameAndItsPauseAndAPauseOfNoTimeCostsNoFrame) {
  for (const float pause : {0.0f, 0.5f}) {
    SavedSettings::Instance()->sceneTransitionInPauseTime = pause;
    const auto consumer = Spawn<AsyncActionConsumerUI>();
    int ran = 0;
    consumer->Consume(AsyncActions::Create([&] { ++ran; }));
    EXPECT_EQ(ran, 0);
    Step();
    // Without a pause the single frame is enough; with half a second the action still has to wait
    // for the StepFor below.
    EXPECT_EQ(ran, pause > 0 ? 0 : 1) << pause;
    StepFor(pause);
    EXPECT_EQ(ran, 1) << pause;
  }
}

TEST_F(SceneSteps, AFocusChangeUnloadsTheFormerSceneAtOnceSoThatItsNextStepsCostNoFrame) {
  LoadSceneSource("- name: Old", "Former");
  LoadSceneSource("- name: New", "Target");
  const auto change = SceneManagerHelper::LoadScenesAction(nullptr, {"Former"}, "Target")->Invoke();
  // No step lies between Invoke and this check, so the whole change has to finish inside the call.
  EXPECT_TRUE(change->IsDone());
  EXPECT_FALSE(world.FindScene("Former"));
  EXPECT_EQ(world.ActiveScene()->name, "Target");
}

TEST_F(SceneSteps, AHiddenSceneComesBackAsItWas) {
  const auto scene = LoadSceneSource("[{name: Menu}, {name: Popup, active: false}]");
  int shown = 0;
  SceneManagerCache::SceneActivated().Subscribe([&] { ++shown; });
  SceneManagerCache::DeactivateScene(scene);
  // The second call must not record the already hidden roots as the state to restore, or Menu
  // would stay off after activation.
  SceneManagerCache::DeactivateScene(scene);
  EXPECT_FALSE(ObjectNamed("Menu")->IsActiveSelf());

  SceneManagerCache::ActivateScene(scene);
  SceneManagerCache::ActivateScene(scene);
  EXPECT_TRUE(ObjectNamed("Menu")->IsActiveSelf());
  EXPECT_FALSE(ObjectNamed("Popup")->IsActiveSelf());
  // Activating a scene that is already shown raises no second event.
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
  // The three roots have equal shares, so 1/3 stands for one of them. By 2.1 seconds the wait is
  // over, although the scene named by Second can never arrive.
  EXPECT_NEAR(readiness->Progress(), 1.0f / 3, 1e-5);
  StepFor(0.2f);
  EXPECT_TRUE(readiness->IsDone());
}

}  // namespace
}  // namespace tarvil::ui
