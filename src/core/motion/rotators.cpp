#include "core/motion/rotators.h"

#include "engine/async/time.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline core {

TARVIL_REFLECT(FixingGlobalRotate, Component) { TARVIL_FIELDS(rotate); }
TARVIL_REFLECT(Rotatator, Component) { TARVIL_FIELDS(speed); }

// Normalised, or the rounding of an endless spin would add up to a change of size.
void Rotatator::OnUpdate() {
  const Quaternion step = AngleAxis(-speed * Time::Delta(), kForward);
  sceneObject->SetLocalRotation(glm::normalize(sceneObject->GetLocalRotation() * step));
}

}  // namespace tarvil::inline core
