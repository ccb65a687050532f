#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/data/list.h"
#include "engine/base/math/math.h"
#include "engine/base/text/string.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace tarvil::inline engine {

class Component;
class Scene;
class Type;

/// A component that works out where its object is, in place of a stored position: an interface rectangle.
/// It calls `SceneObject::InvalidatePlacement` when the answer changes.
class PositionDriver {
 public:
  virtual Vector3 DrivenPosition() const = 0;
  virtual void DriveTo(Vector3 localPosition) = 0;

 protected:
  ~PositionDriver() = default;
};

enum class Placement { KeepLocal, KeepWorld };
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene: a name, a place in the hierarchy, a transform, and the components that give it behaviour.
class SceneObject final : public Object {
 public:
  /// A new object under `parent`, or a root of the active scene.
  static Handle<SceneObject> Create(String name, const Handle<SceneObject>& parent = nullptr);
  /// A new root that outlives every scene.
  static Handle<SceneObject> CreatePersistent(String name);
  /// The root of a tree that belongs to no scene, so none of its hooks run: a template, or a scene being read.
  static std::shared_ptr<SceneObject> CreateDetached(String name);

  ~SceneObject() override;

  /// "Canvas/Top/Back"
  String GetPath() const;
  /// Unset for a template.
  Handle<Scene> GetScene() const;
  /// Moves the object to the root of the scene that is never unloaded.
  void MakePersistent();
  /// Makes it a root of that scene. A detached tree comes to life here.
  void MoveToScene(const Handle<Scene>& scene);
  void SetLayerRecursively(Layer newLayer);

  // Activity. Create, enable and disable hooks run inside these calls.

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // Destruction. Handles go false at once or at the end of the frame; the memory goes when nothing runs in it.

  void DestroyNow();
  void Destroy() { DestroyAfter(0); }
  void DestroyAfter(float seconds);

  // Hierarchy.

  Handle<SceneObject> GetParent() const { return parent; }
  /// An unset parent makes it a root of its scene. It becomes the last child.
  void SetParent(const Handle<SceneObject>& newParent, Placement placement = Placement::KeepLocal);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Handle<SceneObject> GetChild(int index) const;
  /// A snapshot, so the hierarchy may change while it is walked.
  List<Handle<SceneObject>> Children() const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  /// The child at a path such as "Top/Back".
  Handle<SceneObject> Find(std::string_view path) const;
  /// The first object of that name, depth first, this one included.
  Handle<SceneObject> FindInTree(std::string_view wanted);
  /// True for the object itself too.
  bool IsInside(const Handle<SceneObject>& ancestor) const;

  // Components. `T` may be a base class or an interface.

  template <std::derived_from<Component> T>
  Handle<T> AddComponent() {
    const auto component = std::make_shared<T>();
    Attach(component);
    return component.get();
  }
  Handle<Component> AddComponent(const Type& type);

  template <class T>
  Handle<T> GetComponent() const {
    return FindComponent<T>();
  }
  template <class T>
  List<Handle<T>> GetComponents() const {
    auto found = List<Handle<T>>::Empty();
    CollectComponents<T>(found, nullptr);
    return found;
  }
  /// Depth first, starting with this object, which is searched whatever its state.
  template <class T>
  Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    if (T* own = FindComponent<T>()) return own;
    for (const auto& child : children) {
      if (!child->IsSearched(search)) continue;
      if (const Handle<T> found = child->GetComponentInChildren<T>(search)) return found;
    }
    return nullptr;
  }
  template <class T>
  List<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    auto found = List<Handle<T>>::Empty();
    CollectComponents<T>(found, &search);
    return found;
  }
  /// Starting with this object.
  template <class T>
  Handle<T> GetComponentInParent() const {
    if (T* own = FindComponent<T>()) return own;
    return parent ? parent->GetComponentInParent<T>() : nullptr;
  }

  // Transform.

  Vector3 GetLocalPosition() const { return driver ? driver->DrivenPosition() : localPosition; }
  Quaternion GetLocalRotation() const { return localRotation; }
  Vector3 GetLocalEulerAngles() const { return ToEuler(localRotation); }
  Vector3 GetLocalScale() const { return localScale; }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vector3 scale);

  Vector3 GetPosition() const { return Vector3(LocalToWorld()[3]); }
  Quaternion GetRotation() const { return parent ? parent->GetRotation() * localRotation : localRotation; }
  Vector3 GetEulerAngles() const { return ToEuler(GetRotation()); }
  Vector3 GetWorldScale() const { return parent ? parent->GetWorldScale() * localScale : localScale; }
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

  Vector3 Forward() const { return GetRotation() * kForward; }
  Vector3 Right() const { return GetRotation() * kRight; }
  Vector3 Up() const { return GetRotation() * kUp; }
  void LookAt(Vector3 point, Vector3 up = kUp) { SetRotation(LookRotation(point - GetPosition(), up)); }
  /// Turns about its own axes.
  void Rotate(Vector3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }

  const Matrix4& LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const { return Vector3(LocalToWorld() * Vector4(local, 1)); }
  Vector3 InverseTransformPoint(Vector3 world) const;

  // For the engine's systems.

  /// Without a snapshot: whoever walks these changes nothing meanwhile.
  std::span<const std::shared_ptr<SceneObject>> ChildSpan() const { return children; }
  std::span<const std::shared_ptr<Component>> ComponentSpan() const { return components; }
  void SetPositionDriver(PositionDriver* newDriver);
  void InvalidatePlacement();
  /// Differs from its last value whenever `LocalToWorld` may.
  uint32_t PlacementVersion() const;

  String name;
  String tag;
  Layer layer = Layer::Default;

 private:
  friend class Component;
  friend class World;
  using Siblings = std::vector<std::shared_ptr<SceneObject>>;

  template <class T>
  T* FindComponent() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  void CollectComponents(List<Handle<T>>& found, const Search* descend) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.Add(match);
    }
    if (!descend) return;
    for (const auto& child : children) {
      if (child->IsSearched(*descend)) child->CollectComponents<T>(found, descend);
    }
  }
  bool IsSearched(Search search) const { return activeSelf || search == Search::IncludeInactive; }

  std::shared_ptr<SceneObject> Shared() { return std::static_pointer_cast<SceneObject>(shared_from_this()); }
  Siblings* GetSiblings() const;
  void Attach(std::shared_ptr<Component> component);
  void Relink(SceneObject* newParent, Scene* newScene);
  void Unlink();
  void RefreshActivity();
  void SpreadActivity(std::vector<std::shared_ptr<Component>>& affected);
  void CollectForDestruction(std::vector<std::shared_ptr<Component>>& doomed);
  void EndTree();
  void NotifyChildrenChanged();
  void NotifyAncestryChanged();

  SceneObject* parent = nullptr;
  /// Set on roots only.
  Scene* scene = nullptr;
  Siblings children;
  std::vector<std::shared_ptr<Component>> components;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool destroying = false;

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale{1};
  PositionDriver* driver = nullptr;
  mutable Matrix4 localToWorld;
  mutable bool placementStale = true;
  mutable uint32_t placementVersion = 0;
};

/// A live copy of an object and its subtree, as the last child of `parent` or as a root of the active scene.
/// It keeps the original's local transform and active flag; references inside the subtree lead to the copies.
Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, const Handle<SceneObject>& parent = nullptr);
Handle<Component> InstantiateOwnerOf(const Component& original, const Handle<SceneObject>& parent);

/// Copies the component's object, and returns the copy of the component.
template <std::derived_from<Component> T>
Handle<T> Instantiate(const Handle<T>& original, const Handle<SceneObject>& parent = nullptr) {
  return InstantiateOwnerOf(*original, parent).template As<T>();
}

}  // namespace tarvil::inline engine
