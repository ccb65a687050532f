#pragma once

#include <concepts>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace tarvil::inline core {

/// The free instances of one template. Those that change parent on their return wait under its object.
class TemplatePool : public Component {
 public:
  Handle<SceneObject> template_;
  std::vector<Handle<SceneObject>> items;
};

/// Put on every instance that the pool hands out.
class PoolMarker : public Component {
 public:
  Handle<SceneObject> template_;
  /// True while the instance waits in the pool.
  bool fakeDestroyed = false;
};

/// Reuses the instances of templates. A reused one keeps whatever state it was returned with.
class PoolSystem : public Component {
 public:
  static constexpr std::string_view kRootName = "PoolSystem";

  static Handle<PoolSystem> Instance();

  /// An active instance, as the last child of `parent` or as a root of the active scene.
  static Handle<SceneObject> Instantiate(const Handle<SceneObject>& original,
                                         const Handle<SceneObject>& parent = nullptr);
  /// The same, then placed in the world.
  static Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, Vector3 position, Quaternion rotation,
                                         const Handle<SceneObject>& parent = nullptr);

  template <std::derived_from<Component> T>
  static Handle<T> Instantiate(const Handle<T>& original, const Handle<SceneObject>& parent = nullptr) {
    return Instantiate(original->sceneObject, parent)->template GetComponent<T>();
  }
  template <std::derived_from<Component> T>
  static Handle<T> Instantiate(const Handle<T>& original, Vector3 position, Quaternion rotation,
                               const Handle<SceneObject>& parent = nullptr) {
    return Instantiate(original->sceneObject, position, rotation, parent)->template GetComponent<T>();
  }

  /// Hides the object for later use, under the pool or where it is. One that did not come from the pool is destroyed.
  static void Return(Handle<SceneObject> object, bool changeParent = true);
  static void ReturnAllChildren(const Handle<SceneObject>& parent, bool changeParent = true);

  /// Leaves `count` free instances under `parent`, making a few of them each frame.
  static Task<> PreWarm(Handle<SceneObject> original, int count, Handle<SceneObject> parent);

 private:
  TemplatePool& GetTemplatePool(const Handle<SceneObject>& original);

  std::unordered_map<Handle<SceneObject>, Handle<TemplatePool>> pools;
};

}  // namespace tarvil::inline core
