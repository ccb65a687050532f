/*
 * Keeps hidden instances of one template on a stack. `InitPool` fills it by returning fresh
 * instances, `GetObject` pops the latest one or makes another, and `ReturnObject` hides an
 * instance and pushes it back.
 */
#include "core/pools/pool_objects.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inline core {

TARVIL_REFLECT(PoolObjects, Component) {
  TARVIL_FIELDS(template_, initPoolSize, rootPool, initOnCreate);
  TARVIL_METHODS(InitPool);
}

void PoolObjects::OnCreate() {
  if (initOnCreate) InitPool();
}

void PoolObjects::InitPool() {
  // Each call adds `initPoolSize` more instances to those already waiting.
  for (int i = 0; i < initPoolSize; ++i) ReturnObject(Instantiate(template_));
}

Handle<SceneObject> PoolObjects::GetObject() {
  Handle<SceneObject> instance;
  // An instance destroyed while it waited leaves an empty handle, which is dropped here in favour
  // of the next.
  while (!instance && !stackObjects.empty()) {
    instance = stackObjects.back();
    stackObjects.pop_back();
  }
  if (!instance) instance = Instantiate(template_);
  instance->SetParent(nullptr, Placement::KeepWorld);
  instance->SetActive(true);
  return instance;
}

void PoolObjects::ReturnObject(Handle<SceneObject> object, bool isDestory) {
  object->SetActive(false);
  if (isDestory) return object->Destroy();
  if (!rootPool) rootPool = SceneObject::Create("Pool/PoolObjects");
  object->SetParent(rootPool, Placement::KeepWorld);
  stackObjects.push_back(object);
}

void PoolObjects::PlaceAtOrigin(SceneObject& instance, const Handle<SceneObject>& root) {
  instance.SetParent(root, Placement::KeepWorld);
  instance.SetLocalScale(Vector3(1));
  instance.SetLocalPosition({});
}

}  // namespace tarvil::inline core
