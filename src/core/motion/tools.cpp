/*
 * Copies a template, switches the copy on and fits it under a parent.
 */
#include "core/motion/tools.h"

namespace tarvil::inline core {

Handle<SceneObject> Tools::CreateInstance(const Handle<SceneObject>& original, const Handle<SceneObject>& root,
                                          std::optional<Layer> layer) {
  const Handle<SceneObject> instance = Instantiate(original);
  instance->SetActive(true);
  instance->SetParent(root, Placement::KeepWorld);
  // Scale and position are reset after the change of parent, because keeping the world placement
  // recomputes the local values. The rotation is not reset.
  instance->SetLocalScale(Vector3(1));
  instance->SetLocalPosition({});
  if (layer) SetLayerRecursively(instance, *layer);
  return instance;
}

}  // namespace tarvil::inline core
