#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace tarvil::social {

/// A developer's button that starts a task which fails once, to see how the failure of a task nobody awaits is logged.
class AsyncExample : public Component {
 public:
  void StartTask() { RunTask(); }

 private:
  Task<> RunTask();

  bool hasThrown = false;
};

}  // namespace tarvil::social
