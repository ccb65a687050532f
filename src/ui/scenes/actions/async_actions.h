#pragma once

#include <functional>

#include "engine/scene/scene.h"
#include "ui/scenes/actions/async_operations.h"

namespace tarvil::ui {

/// Work that has not begun.
class IAsyncAction {
 public:
  virtual ~IAsyncAction() = default;

  virtual Ref<IAsyncOperation> Invoke() = 0;
};

/// A transition scene's root component: it runs the action under its cover.
class IAsyncActionConsumer {
 public:
  virtual ~IAsyncActionConsumer() = default;

  virtual void Consume(Ref<IAsyncAction> asyncOperationDelegate) = 0;
  /// Whether its cover, or the picture that it fades, still hides the screen.
  virtual bool IsCovering() const = 0;
};

class AsyncActionImmediate final : public IAsyncAction {
 public:
  explicit AsyncActionImmediate(std::function<void()> action) : action(std::move(action)) {}

  Ref<IAsyncOperation> Invoke() override;

 private:
  std::function<void()> action;
};

class AsyncActionWrapper final : public IAsyncAction {
 public:
  explicit AsyncActionWrapper(std::function<Ref<IAsyncOperation>()> func) : func(std::move(func)) {}

  Ref<IAsyncOperation> Invoke() override { return func(); }

 private:
  std::function<Ref<IAsyncOperation>()> func;
};

/// Actions running one after another, with one progress. A step that fails is logged, and the next one runs.
class AsyncOperationSequence final : public AsyncOperationCompletable {
 public:
  static Ref<IAsyncOperation> Start(List<Ref<IAsyncAction>> actions);
};

class AsyncActionComposer final : public IAsyncAction {
 public:
  explicit AsyncActionComposer(List<Ref<IAsyncAction>> actions) : actions(std::move(actions)) {}

  Ref<IAsyncOperation> Invoke() override;

 private:
  List<Ref<IAsyncAction>> actions;
};

struct AsyncActions {
  /// From a function that returns an operation, or one that returns nothing.
  template <std::invocable Function>
  static Ref<IAsyncAction> Create(Function function) {
    if constexpr (std::is_void_v<std::invoke_result_t<Function>>) {
      return AsyncActionImmediate(std::move(function));
    } else {
      return AsyncActionWrapper(std::move(function));
    }
  }
  /// Waits for a task that is running already.
  template <class T>
  static Ref<IAsyncAction> Create(Task<T> task) {
    return AsyncActionWrapper([task] { return AsyncOperationTaskWrapper(task); });
  }
  static Ref<IAsyncAction> Create(Ref<IAsyncAction> action) { return action; }
};

class AsyncActionBuilder {
 public:
  void Add(auto step) { actions.Add(AsyncActions::Create(std::move(step))); }
  List<Ref<IAsyncAction>> Build() const { return actions.Copy(); }

 private:
  List<Ref<IAsyncAction>> actions;
};

/// Plays actions inside a transition scene, which it loads once and never unloads.
struct AsyncOperationManager {
  static Task<> Invoke(Ref<IAsyncAction> asyncAction, String transitionSceneName);
  static void LoadWithTransitionScene(const Handle<Scene>& scene, const Ref<IAsyncAction>& action);
  static void LoadWithoutTransitionScene(const Ref<IAsyncAction>& action);
  static void InvokeNow(const Ref<IAsyncAction>& action) { action->Invoke(); }
  static Handle<IAsyncActionConsumer> FindAsyncOperationConsumerInScene(const Handle<Scene>& scene);
  /// Whether a transition of any loaded scene hides the screen, so that what lies beneath is not yet seen.
  static bool IsScreenCovered();
};

}  // namespace tarvil::ui
