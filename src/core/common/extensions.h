#pragma once

#include <concepts>

#include "engine/scene/component.h"

namespace tarvil::inline core {

/// Everyday operations on scene objects and lists. An unset or destroyed object is left alone.
class Extensions {
 public:
  static void Show(const Handle<SceneObject>& object);
  static void Hide(const Handle<SceneObject>& object);
  static void Show(const Handle<Component>& component) { Show(ObjectOf(component)); }
  static void Hide(const Handle<Component>& component) { Hide(ObjectOf(component)); }
  static bool IsShow(const Handle<Component>& component) {
    return component && component->sceneObject->IsActiveInHierarchy();
  }
  /// Puts it at its parent's origin, unturned and unscaled.
  static void Reset(const Handle<SceneObject>& object);

  /// Unless `isImmediate`, they are hidden now and destroyed at the end of the frame.
  static void DestroyAllChildren(const Handle<SceneObject>& parent, bool isImmediate = false);
  /// The same for each active object in the tree that has a `T`, the root included.
  template <class T>
  static void DestroyAllChildrenByType(const Handle<SceneObject>& root, bool isImmediate = false) {
    if (!root || !root->IsActiveInHierarchy()) return;
    for (const Handle<T>& component : root->GetComponentsInChildren<T>())
      Destroy(ObjectOf(component.template As<Component>()), isImmediate);
  }

  /// An active copy of the template at the origin of `root`.
  template <std::derived_from<Component> T>
  static Handle<T> CreateInstance(const Handle<T>& original, const Handle<SceneObject>& root) {
    return CreateInstance<T>(original->sceneObject, root);
  }
  /// Unset, and nothing is made, when the template has no `T`.
  template <std::derived_from<Component> T>
  static Handle<T> CreateInstance(const Handle<SceneObject>& original, const Handle<SceneObject>& root) {
    return original->GetComponent<T>() ? PlaceCopy(original, root)->GetComponent<T>() : nullptr;
  }
  template <std::derived_from<Component> T>
  static Handle<T> CreateNewSceneObject(String name, bool dontDestroy = false) {
    return (dontDestroy ? SceneObject::CreatePersistent(name) : SceneObject::Create(name))->template AddComponent<T>();
  }

  // The neighbour of the first element equal to `current`, round the ends; `current` itself when there is none such.
  template <class T>
  static T GetNextElement(const List<T>& list, const std::type_identity_t<T>& current) {
    const int index = list.IndexOf(current);
    return index < 0 ? current : list[(index + 1) % list.Count()];
  }
  template <class T>
  static T GetPreviousElement(const List<T>& list, const std::type_identity_t<T>& current) {
    const int index = list.IndexOf(current);
    return index < 0 ? current : list[(index + list.Count() - 1) % list.Count()];
  }

 private:
  static Handle<SceneObject> ObjectOf(const Handle<Component>& component) {
    return component ? component->sceneObject : nullptr;
  }
  static void Destroy(const Handle<SceneObject>& object, bool isImmediate);
  static Handle<SceneObject> PlaceCopy(const Handle<SceneObject>& original, const Handle<SceneObject>& root);
};

class DictExtensions {
 public:
  /// The value under `key` in a standard map, or an absent one. `OrderedMap::Get` does the same.
  template <class Map>
  static typename Map::mapped_type GetValueOrReturnNull(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
  }
};

}  // namespace tarvil::inline core
