#pragma once

#include <functional>

#include "engine/assets/scene_loader.h"
#include "engine/async/task.h"
#include "engine/base/core/callback.h"

namespace tarvil::ui {

/// Work in progress that can be polled.
class IAsyncOperation {
 public:
  virtual ~IAsyncOperation() = default;

  virtual bool IsDone() const = 0;
  /// 0 to 1.
  virtual float Progress() const = 0;
};

/// An operation whose state is set by hand.
class AsyncOperationCompletable : public IAsyncOperation {
 public:
  bool IsDone() const override { return isDone; }
  float Progress() const override { return progress; }

  void Done() {
    progress = 1;
    isDone = true;
  }

  bool isDone = false;
  float progress = 0;
};

class AsyncOperationConst final : public IAsyncOperation {
 public:
  AsyncOperationConst(bool isDone, float progress) : isDone(isDone), progress(progress) {}

  static Ref<IAsyncOperation> Done();
  static Ref<IAsyncOperation> NotDone();

  bool IsDone() const override { return isDone; }
  float Progress() const override { return progress; }

 private:
  bool isDone;
  float progress;
};

/// Stands for whichever operation it is pointed at.
class AsyncOperationProxy final : public IAsyncOperation {
 public:
  bool IsDone() const override { return Proxy->IsDone(); }
  float Progress() const override { return Proxy->Progress(); }

  Ref<IAsyncOperation> Proxy = AsyncOperationConst::NotDone();
};

/// Done when the task has ended, however it did.
class AsyncOperationTaskWrapper final : public IAsyncOperation {
 public:
  template <class T>
  explicit AsyncOperationTaskWrapper(Task<T> task) : isDone([task] { return task.IsDone(); }) {}

  bool IsDone() const override { return isDone(); }
  float Progress() const override { return IsDone() ? 1 : 0; }

 private:
  std::function<bool()> isDone;
};

class EngineAsyncOperation final : public IAsyncOperation {
 public:
  explicit EngineAsyncOperation(Ref<SceneOperation> operation) : operation(std::move(operation)) {}

  bool IsDone() const override { return operation->IsDone(); }
  float Progress() const override { return operation->progress; }

 private:
  Ref<SceneOperation> operation;
};

struct AsyncOperationUtils {
  /// Waits for the operation, reporting its progress each frame and 1 at the end.
  static Task<> WaitProgressAsyncOperation(Ref<SceneOperation> operation, Callback<float> onProgress);
  /// Waits for `step`, showing its progress as the stretch of `whole` from `start` that is `share` long.
  static Task<> Follow(Ref<IAsyncOperation> step, Ref<AsyncOperationCompletable> whole, float start, float share);
};

struct WaitTasksList {
  /// Ends when none is running. Their failures are not passed on.
  static Task<> WaitTasks(List<Task<>> tasks);
};

}  // namespace tarvil::ui
