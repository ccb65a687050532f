#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "core/services/service.h"
#include "engine/async/task.h"
#include "engine/scene/scene_object.h"

namespace tarvil::ui {

/// Follows the tasks of pop-ups one at a time, in the order of their arrival. The tasks already run when they are
/// added: the queue neither starts nor delays them, and does not look at how they end.
class QueueService : public Tracked, public IService {
 public:
  /// Makes the service and registers it.
  static Handle<QueueService> Create();

  /// A task whose owner is gone before its turn is passed over.
  void Add(Task<> task, const Handle<SceneObject>& owner);
  void Add(Task<> task, std::function<bool()> checkAlive);
  /// For a pop-up that must not open over another: `start` runs when those before it have ended, unless its owner is
  /// gone by then, and the queue follows the task that it returns.
  void AddInTurn(std::function<Task<>()> start, const Handle<SceneObject>& owner);

  /// No task while the queue is idle.
  Task<> ActiveTask() const { return activeTask ? activeTask->task : Task<>(); }

 private:
  struct TaskContext {
    Task<> task;
    std::function<bool()> checkAlive;
    /// Makes `task` at its turn, when set.
    std::function<Task<>()> start;
  };

  void Add(TaskContext context);
  Task<> ExecuteTask();

  std::deque<TaskContext> tasks;
  std::optional<TaskContext> activeTask;
};

}  // namespace tarvil::ui
