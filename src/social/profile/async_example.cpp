/*
 * Runs a task that waits, then throws, and does nothing on later starts once it has failed.
 */
#include "social/profile/async_example.h"

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::social {

TARVIL_REFLECT(AsyncExample, Component) { TARVIL_METHODS(StartTask); }

Task<> AsyncExample::RunTask() {
  if (hasThrown) co_return;
  Log::Info("Started task...");
  co_await Delay(1);
  // Set before the throw, as nothing after it would run.
  hasThrown = true;
  throw std::runtime_error("the example task fails once");
}

}  // namespace tarvil::social
