/*
 * Takes one entry at a time from a queue and waits until its task is done. Add starts the loop
 * when nothing is active; from then on the loop itself moves to the next entry and ends with the
 * queue.
 */
#include "ui/windows/queue_service.h"

#include "core/services/services.h"
#include "engine/async/waits.h"

namespace tarvil::ui {

Handle<QueueService> QueueService::Create() { return Services::Create<QueueService>(); }

void QueueService::Add(Task<> task, const Handle<SceneObject>& owner) {
  Add(std::move(task), [owner] { return static_cast<bool>(owner); });
}

void QueueService::Add(Task<> task, std::function<bool()> checkAlive) {
  Add({std::move(task), std::move(checkAlive), nullptr});
}

void QueueService::AddInTurn(std::function<Task<>()> start, const Handle<SceneObject>& owner) {
  Add({Task<>(), [owner] { return static_cast<bool>(owner); }, std::move(start)});
}

void QueueService::Add(TaskContext context) {
  tasks.push_back(std::move(context));
  if (!activeTask) {
    ExecuteTask();
  } else if (!activeTask->checkAlive()) {
    activeTask.reset();
  }
}

Task<> QueueService::ExecuteTask() {
  while (!tasks.empty()) {
    TaskContext next = std::move(tasks.front());
    tasks.pop_front();
    // It stays false when checkAlive throws, and the task stays empty when start throws; either
    // way the entry is passed over and the loop goes on.
    bool isAlive = false;
    Guarded([&] {
      isAlive = next.checkAlive();
      if (isAlive && next.start) next.task = next.start();
    });
    if (!isAlive || !next.task) continue;

    activeTask = std::move(next);
    co_await Until([this] { return ActiveTask().IsDone(); });
  }
  activeTask.reset();
}

}  // namespace tarvil::ui
