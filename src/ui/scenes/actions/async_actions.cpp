/*
 * Runs deferred actions, alone or in sequence, and plays them inside a transition scene when one
 * is found. A sequence hands back its operation while RunInOrder works through the steps and
 * writes their progress into it. The manager looks up or loads the transition scene, gives the
 * action to the first consumer on its root objects, and invokes the action directly when the scene
 * or the consumer is absent.
 */
#include "ui/scenes/actions/async_actions.h"

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/scene/world.h"

namespace tarvil::ui {
namespace {

Task<> RunInOrder(List<Ref<IAsyncAction>> actions, Ref<AsyncOperationCompletable> sequence) {
  // The max keeps the division defined for an empty list. With 4 actions the share is 0.25, so the
  // third one moves the total from 0.5 towards 0.75.
  const float share = 1.0f / static_cast<float>(std::max(actions.Count(), 1));
  for (int i = 0; i < actions.Count(); ++i) {
    try {
      // Invoke is called inside the try, so an action that throws before it returns an operation
      // is logged too.
      co_await AsyncOperationUtils::Follow(actions[i]->Invoke(), sequence, share * static_cast<float>(i), share);
    } catch (...) {
      LogCurrentException();
    }
  }
  // Reached after failed steps as well, so a failure does not leave pollers of the sequence
  // waiting.
  sequence->Done();
}

}  // namespace

Ref<IAsyncOperation> AsyncActionImmediate::Invoke() {
  action();
  return AsyncOperationConst::Done();
}

Ref<IAsyncOperation> AsyncOperationSequence::Start(List<Ref<IAsyncAction>> actions) {
  const auto sequence = MakeRef<AsyncOperationSequence>();
  RunInOrder(std::move(actions), sequence);
  return sequence;
}

Ref<IAsyncOperation> AsyncActionComposer::Invoke() {
  return actions.empty() ? AsyncOperationConst::Done() : AsyncOperationSequence::Start(actions);
}

Task<> AsyncOperationManager::Invoke(Ref<IAsyncAction> asyncAction, String transitionSceneName) {
  Handle<Scene> scene = World::Current().FindScene(transitionSceneName);
  if (!scene) {
    if (!transitionSceneName.empty()) scene = SceneLoader::Load(transitionSceneName, LoadMode::Additive);
    co_await NextFrame();
  }
  scene ? LoadWithTransitionScene(scene, asyncAction) : LoadWithoutTransitionScene(asyncAction);
}

void AsyncOperationManager::LoadWithTransitionScene(const Handle<Scene>& scene, const Ref<IAsyncAction>& action) {
  if (const auto consumer = FindAsyncOperationConsumerInScene(scene)) return consumer->Consume(action);
  Log::Warning("async operation consumer not found in scene {}", scene->name);
  InvokeNow(action);
}

void AsyncOperationManager::LoadWithoutTransitionScene(const Ref<IAsyncAction>& action) {
  Log::Warning("transition scene not found");
  InvokeNow(action);
}

Handle<IAsyncActionConsumer> AsyncOperationManager::FindAsyncOperationConsumerInScene(const Handle<Scene>& scene) {
  const auto consumers = scene->ComponentsOnRoots<IAsyncActionConsumer>();
  return consumers.empty() ? nullptr : consumers.First();
}

bool AsyncOperationManager::IsScreenCovered() {
  return World::Current().Scenes().Any([](const Handle<Scene>& scene) {
    return scene->IsLoaded() &&
           scene->ComponentsOnRoots<IAsyncActionConsumer>().Any(
               [](const Handle<IAsyncActionConsumer>& consumer) { return consumer->IsCovering(); });
  });
}

}  // namespace tarvil::ui
