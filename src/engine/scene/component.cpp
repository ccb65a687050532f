/*
 * Brings a component's hooks in line with its flags. Enabling, destroying and changes of the
 * object's activity all come to `Refresh`, which compares what should be running with what is and
 * runs the hook for the difference. `Guarded` wraps the hooks called here.
 */
#include "engine/scene/component.h"

#include "engine/base/core/errors.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/world.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(Object, Tracked) {}
TARVIL_REFLECT(Component, Object) { TARVIL_STORED_PROPERTIES(Enabled); }

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

void Component::DestroyComponent() { World::Current().DestroyLater(this, 0); }

void Component::DestroyComponentNow() {
  if (destroying) return;
  destroying = true;
  // Erasing it from the object's list may drop the last other owner while this method still runs.
  const auto self = shared_from_this();
  // With `destroying` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
  Refresh();
  RunDestroyHook();
  if (sceneObject) std::erase(sceneObject->components, self);
  EndLife();
  World::Current().FreeAtEndOfFrame(self);
}

bool Component::CanRunRoutines() const { return !destroying && sceneObject && sceneObject->activeInHierarchy; }

void Component::CreateIfDue() {
  if (created || !CanRunRoutines()) return;
  created = true;
  Guarded([this] { OnCreate(); });
}

// Brings the hooks in line with the present state, so it is safe to call again from inside any of them.
void Component::Refresh() {
  CreateIfDue();
  if (running != IsActiveAndEnabled()) {
    running = !running;
    World::Current().SetRunning(*this, running);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
  }
  if (!CanRunRoutines()) StopAllRoutines();
}

void Component::RunDestroyHook() {
  // Clearing `created` first keeps `OnDestroy` to one run, and to none without `OnCreate`.
  if (std::exchange(created, false)) Guarded([this] { OnDestroy(); });
}

void Component::StopTicking(Tick tick) {
  wantsTick[tick] = false;
  World::Current().Unlist(*this, tick);
}

}  // namespace tarvil::inline engine
