#include "core/components/scene_aids.h"

namespace tarvil::inline core {

TARVIL_REFLECT(ButtonPressFromEditor, Component) {
  TARVIL_FIELDS(eventSend);
  TARVIL_METHODS(OnPressButton);
}

TARVIL_RECORD(ShowLocalAndWorldPosition, Component, local, world)
TARVIL_RECORD(GizmoPoint, Component, sizePoint, isEnable)
TARVIL_RECORD(ObjectOffseter, Component, root, offsetValue, objects)

void ShowLocalAndWorldPosition::OnUpdate() {
  local = sceneObject->GetLocalPosition();
  world = sceneObject->GetPosition();
}

}  // namespace tarvil::inline core
