/*
 * Returns its object to `PoolSystem` when asked, or `lifeTime` after an enabling if
 * `destroyAfterEnable` is set.
 */
#include "core/pools/return_to_pool_system.h"

#include "core/pools/pool_system.h"
#include "engine/async/waits.h"

namespace tarvil::inline core {

TARVIL_REFLECT(ReturnToPoolSystem, Component) {
  TARVIL_FIELDS(onDestroy, destroyAfterEnable, lifeTime);
  TARVIL_METHODS(Return);
}

void ReturnToPoolSystem::Return() {
  // Listeners are told before the object is hidden and moved under the pool.
  onDestroy.Invoke();
  PoolSystem::Return(sceneObject, true);
}

void ReturnToPoolSystem::OnEnable() {
  if (destroyAfterEnable) ReturnLater();
}

Routine ReturnToPoolSystem::ReturnLater() {
  co_await Delay(lifeTime);
  Return();
}

}  // namespace tarvil::inline core
