/*
 * Creates the shared viewer on first request and shows it while at least one view point is
 * enabled. View points reach it through `Instance`, so none of them has to create it or keep a
 * handle.
 */
#include "inventory/viewer/shared_view_model.h"

#include "engine/assets/asset_library.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inventory {

TARVIL_REFLECT(SharedViewModel, Component) {
  TARVIL_FIELDS(viewerCharacterModel);
  TARVIL_METHODS(ShowModel, HideModel, DestroyThis);
}
TARVIL_REFLECT(SharedModelViewPoint, Component) { TARVIL_METHODS(OnDrag, ReturnDefaultRotate); }

Handle<SharedViewModel> SharedViewModel::Instance() {
  if (!instance) Create();
  return instance;
}

Handle<SharedViewModel> SharedViewModel::Create() {
  // A scene that is loading or unloading would hold back the copy's hooks.
  const Handle<SceneObject> holder = SceneObject::CreatePersistent(pathInResourceFolder);
  const ScopeGuard dropHolder([&] { holder->DestroyNow(); });
  // `OnCreate` of the copy has to run inside this call: it sets the `instance` returned below, and
  // makes the copy persistent before the guard destroys the holder.
  Instantiate(LoadTemplate(pathInResourceFolder), holder);
  return instance;
}

void SharedViewModel::OnCreate() {
  // A second copy removes itself and leaves the first in place.
  if (instance) return sceneObject->DestroyNow();
  instance = this;
  sceneObject->MakePersistent();
}

void SharedViewModel::ShowModel() {
  viewerCharacterModel->isShow = true;
  viewerCharacterModel->ShowCamera();
}

void SharedViewModel::HideModel() {
  viewerCharacterModel->isShow = false;
  viewerCharacterModel->HideCamera();
}

void SharedViewModel::DestroyThis() {
  // A copy that is not the shared one must not clear the handle to it.
  if (instance != Handle<SharedViewModel>(this)) return;
  instance = nullptr;
  sceneObject->Destroy();
}

Handle<ViewerCharacterModel> SharedModelViewPoint::GetViewerCharacterModel() const {
  return SharedViewModel::Instance()->GetViewerCharacterModel();
}

void SharedModelViewPoint::OnCreate() {
  World::Current().quitting.Subscribe(this, [this] { isApplicationQuit = true; });
}

void SharedModelViewPoint::OnEnable() {
  ++enabledCount;
  SharedViewModel::Instance()->ShowModel();
}

void SharedModelViewPoint::OnDisable() {
  // If the new screen is enabled before the old one is disabled, the count goes 1, 2, 1 and the
  // character stays visible. While quitting, `Instance` is not called, as it could create a viewer
  // anew.
  if (--enabledCount == 0 && !isApplicationQuit) SharedViewModel::Instance()->HideModel();
}

}  // namespace tarvil::inventory
