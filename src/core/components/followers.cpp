#include "core/components/followers.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inline core {

TARVIL_REFLECT(SyncPosition, Component) {
  TARVIL_FIELDS(target);
  TARVIL_METHODS(SyncNow);
}

TARVIL_REFLECT(CameraSyncSettings, Component) {
  TARVIL_FIELDS(source, target, onUpdate, fieldOfView, nearClipPlane, farClipPlane);
  TARVIL_METHODS(Sync);
}

void SyncPosition::SyncNow() {
  if (target) sceneObject->SetPosition(target->GetPosition());
}

void CameraSyncSettings::Sync() {
  if (!source || !target) return;
  if (fieldOfView) target->fieldOfView = source->fieldOfView;
  if (nearClipPlane) target->nearClipPlane = source->nearClipPlane;
  if (farClipPlane) target->farClipPlane = source->farClipPlane;
}

void CameraSyncSettings::OnUpdate() {
  if (onUpdate) Sync();
}

}  // namespace tarvil::inline core
