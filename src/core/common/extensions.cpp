#include "core/common/extensions.h"

namespace tarvil::inline core {

void Extensions::Show(const Handle<SceneObject>& object) {
  if (object) object->Show();
}

void Extensions::Hide(const Handle<SceneObject>& object) {
  if (object) object->Hide();
}

void Extensions::Reset(const Handle<SceneObject>& object) {
  if (!object) return;
  object->SetLocalScale(Vector3(1));
  object->SetLocalPosition(Vector3(0));
  object->SetLocalEulerAngles(Vector3(0));
}

void Extensions::DestroyAllChildren(const Handle<SceneObject>& parent, bool isImmediate) {
  if (!parent) return;
  for (const Handle<SceneObject>& child : parent->Children()) Destroy(child, isImmediate);
}

void Extensions::Destroy(const Handle<SceneObject>& object, bool isImmediate) {
  if (!object) return;
  if (isImmediate) return object->DestroyNow();
  object->Destroy();
  object->Hide();
}

Handle<SceneObject> Extensions::PlaceCopy(const Handle<SceneObject>& original, const Handle<SceneObject>& root) {
  const Handle<SceneObject> copy = Instantiate(original, root);
  copy->Show();
  copy->SetRotation(original->GetLocalRotation());
  copy->SetLocalScale(Vector3(1));
  copy->SetLocalPosition(Vector3(0));
  return copy;
}

}  // namespace tarvil::inline core
