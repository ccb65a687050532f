/*
 * Supplies the shared constant operations and the coroutines that wait for other work by polling
 * it.
 */
#include "ui/scenes/actions/async_operations.h"

#include "engine/async/waits.h"

namespace tarvil::ui {

Ref<IAsyncOperation> AsyncOperationConst::Done() {
  static const Ref<IAsyncOperation> done = AsyncOperationConst(true, 1);
  return done;
}

Ref<IAsyncOperation> AsyncOperationConst::NotDone() {
  static const Ref<IAsyncOperation> notDone = AsyncOperationConst(false, 0);
  return notDone;
}

Task<> AsyncOperationUtils::WaitProgressAsyncOperation(Ref<SceneOperation> operation, Callback<float> onProgress) {
  constexpr float kAlmostDone = 0.99f;
  while (operation && !operation->IsDone()) {
    // Progress of 0.99 or more is held back, so the listener hears of the end from the call after
    // the loop. A null operation skips the loop and reports 1 at once.
    if (operation->progress < kAlmostDone) onProgress(operation->progress);
    co_await NextFrame();
  }
  onProgress(1);
}

Task<> AsyncOperationUtils::Follow(Ref<IAsyncOperation> step, Ref<AsyncOperationCompletable> whole, float start,
                                   float share) {
  while (!step->IsDone()) {
    // With start 0.5 and share 0.25, a step at 0.4 puts the whole at 0.6. A step that is done on
    // arrival leaves it untouched.
    whole->progress = start + share * step->Progress();
    co_await NextFrame();
  }
}

Task<> WaitTasksList::WaitTasks(List<Task<>> tasks) {
  co_await Until([&] { return !tasks.Any([](const Task<>& task) { return task.IsRunning(); }); });
}

}  // namespace tarvil::ui
