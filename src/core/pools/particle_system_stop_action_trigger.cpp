/*
 * Passes the end of a particle system on to a signal of its own, subscribing when the component is
 * created.
 */
#include "core/pools/particle_system_stop_action_trigger.h"

#include "engine/render/effects/particle_system.h"

namespace tarvil::inline core {

TARVIL_REFLECT(ParticleSystemStopActionTrigger, Component) { TARVIL_FIELDS(onStop); }

void ParticleSystemStopActionTrigger::OnCreate() {
  GetComponent<ParticleSystem>()->onStop.Subscribe(this, [this] { onStop.Invoke(); });
}

}  // namespace tarvil::inline core
