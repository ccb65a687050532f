#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarvil::inline core {

/// A pool of one template that belongs to a scene object, and goes with its scene.
class PoolObjects : public Component {
 public:
  Handle<SceneObject> template_;
  int32_t initPoolSize = 0;
  /// Where free instances wait; made when first needed.
  Handle<SceneObject> rootPool;
  bool initOnCreate = false;

  void InitPool();
  /// An active instance without a parent.
  Handle<SceneObject> GetObject();
  /// The component of an instance that is put at the origin of `root`.
  template <class T>
  Handle<T> GetObjectT(const Handle<SceneObject>& root) {
    const Handle<SceneObject> instance = GetObject();
    const Handle<T> component = instance->GetComponent<T>();
    if (component) PlaceAtOrigin(*instance, root);
    return component;
  }
  void ReturnObject(Handle<SceneObject> object, bool isDestory = false);

 private:
  void OnCreate() override;
  static void PlaceAtOrigin(SceneObject& instance, const Handle<SceneObject>& root);

  std::vector<Handle<SceneObject>> stackObjects;
};

}  // namespace tarvil::inline core
