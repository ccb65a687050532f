/*
 * Keeps the tree of scene objects, decides which of them are active, and works out where they are.
 * A parent's `children` or a scene's `roots` own the objects, while `parent` and `scene` are plain
 * pointers back; `Relink` and `Unlink` change both directions together. A change of activity first
 * sets the flags down the tree and then runs the hooks. World matrices are computed when asked for
 * and kept until `InvalidatePlacement` marks them stale.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/core/errors.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace tarvil::inline engine {
namespace {

List<Handle<SceneObject>> Snapshot(const std::vector<std::shared_ptr<SceneObject>>& objects) {
  std::vector<Handle<SceneObject>> handles;
  handles.reserve(objects.size());
  for (const auto& object : objects) handles.emplace_back(object.get());
  return handles;
}

}  // namespace

TARVIL_REFLECT(SceneObject, Object) {
  TARVIL_FIELDS(name, tag, layer);
  TARVIL_PROPERTIES(ActiveSelf, Position, Rotation, LocalPosition, LocalRotation, LocalEulerAngles, LocalScale);
  TARVIL_METHODS(SetActive, Show, Hide, Destroy, DestroyAfter, SetAsFirstSibling, SetAsLastSibling, SetSiblingIndex);
}

List<Handle<SceneObject>> Scene::RootObjects() const { return Snapshot(roots); }

Handle<SceneObject> SceneObject::Create(String name, const Handle<SceneObject>& parent) {
  const auto object = CreateDetached(std::move(name));
  // From here the list of siblings shares ownership, so the object outlives the local pointer.
  object->Relink(parent.Get(), parent ? nullptr : &*World::Current().ActiveScene());
  return object.get();
}

Handle<SceneObject> SceneObject::CreatePersistent(String name) {
  const auto object = CreateDetached(std::move(name));
  object->MakePersistent();
  return object.get();
}

std::shared_ptr<SceneObject> SceneObject::CreateDetached(String name) {
  auto object = std::make_shared<SceneObject>();
  object->name = std::move(name);
  return object;
}

SceneObject::~SceneObject() {
  // A child may outlive its parent if something else still holds it, and must not keep a pointer
  // to freed memory.
  for (const auto& child : children) child->parent = nullptr;
}

String SceneObject::GetPath() const { return parent ? parent->GetPath() + "/" + name : name; }

Handle<Scene> SceneObject::GetScene() const { return parent ? parent->GetScene() : scene; }

void SceneObject::MakePersistent() { MoveToScene(World::Current().PersistentScene()); }

void SceneObject::MoveToScene(const Handle<Scene>& newScene) { Relink(nullptr, &*newScene); }

void SceneObject::SetLayerRecursively(Layer newLayer) {
  layer = newLayer;
  for (const auto& child : children) child->SetLayerRecursively(newLayer);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  if (parent) parent->NotifyChildrenChanged();
  RefreshActivity();
}

// All flags change before any hook runs, so a hook never meets a half-activated tree.
void SceneObject::RefreshActivity() {
  // These are owning copies, because a hook may remove components or objects while the loops run.
  std::vector<std::shared_ptr<Component>> affected;
  SpreadActivity(affected);
  for (const auto& component : affected) component->CreateIfDue();
  // Each call reads the state anew: if an earlier hook hid the object again, a component that is
  // not running yet stays off.
  for (const auto& component : affected) component->Refresh();
}

void SceneObject::SpreadActivity(std::vector<std::shared_ptr<Component>>& affected) {
  // A root without a scene, or in one that is still loading, counts as inactive, and so does all
  // that lies under it.
  const bool active = activeSelf && !destroying && (parent ? parent->activeInHierarchy : scene && scene->loaded);
  // The walk stops where nothing changes. Showing a child of a hidden parent gives false again, so
  // its subtree is left alone and no hook runs.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  affected.insert(affected.end(), components.begin(), components.end());
  for (const auto& child : children) child->SpreadActivity(affected);
}

void SceneObject::DestroyAfter(float seconds) { World::Current().DestroyLater(this, seconds); }

void SceneObject::DestroyNow() {
  if (destroying) return;
  const auto self = Shared();
  World::Current().FreeAtEndOfFrame(self);

  std::vector<std::shared_ptr<Component>> doomed;
  // The whole subtree is marked before the first hook runs, so no hook can move part of it
  // elsewhere: `Relink` refuses a marked object.
  CollectForDestruction(doomed);
  RefreshActivity();
  for (const auto& component : doomed) {
    // One of the hooks may be what is destroying this object, in the middle of another walk.
    component->Refresh();
    component->RunDestroyHook();
  }
  // Unlinking waits until the hooks are done, so that they can still reach the parent and the
  // scene.
  Unlink();
  EndTree();
}

void SceneObject::CollectForDestruction(std::vector<std::shared_ptr<Component>>& doomed) {
  destroying = true;
  doomed.insert(doomed.end(), components.begin(), components.end());
  for (const auto& child : children) child->CollectForDestruction(doomed);
}

void SceneObject::EndTree() {
  // Set again because a hook may have added children after the first marking.
  destroying = true;
  for (const auto& component : components) {
    component->destroying = true;
    component->EndLife();
  }
  for (const auto& child : children) child->EndTree();
  EndLife();
}

void SceneObject::SetParent(const Handle<SceneObject>& newParent, Placement placement) {
  if (newParent.Get() == parent) return;
  // A loop in the hierarchy would make the walks up and down it endless.
  if (newParent && newParent->IsInside(this)) throw std::logic_error("An object cannot be put inside itself.");

  // The world placement has to be read before `Relink` changes the parent that it is worked out
  // from.
  const Vector3 position = GetPosition();
  const Quaternion rotation = GetRotation();
  const Vector3 scale = GetWorldScale();
  // Without a new parent the object stays in its present scene, which is looked up while the old
  // parent still leads to it.
  Relink(newParent.Get(), newParent ? nullptr : GetScene().Get());
  if (placement == Placement::KeepLocal) return;

  SetPosition(position);
  SetRotation(rotation);
  const Vector3 inherited = parent ? parent->GetWorldScale() : Vector3(1);
  // A world scale of 6 under a parent of scale 3 becomes a local scale of 2. If the parent is flat
  // along an axis, there is nothing to divide by and the local scale stays as it was.
  if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
}

void SceneObject::Relink(SceneObject* newParent, Scene* newScene) {
  if (destroying) return;
  // `Unlink` erases the pointer in the old list, which may be the last one that owns this object.
  const auto self = Shared();
  Unlink();
  parent = newParent;
  scene = newScene;
  if (Siblings* siblings = GetSiblings()) siblings->push_back(self);
  if (parent) parent->NotifyChildrenChanged();
  InvalidatePlacement();
  NotifyAncestryChanged();
  // Last, so that the hooks find the object in its new place with its flags set.
  RefreshActivity();
}

void SceneObject::Unlink() {
  // `GetSiblings` finds the list through `parent` or `scene`, so the erasing comes before either
  // is cleared.
  if (Siblings* siblings = GetSiblings()) std::erase_if(*siblings, [this](auto& other) { return other.get() == this; });
  scene = nullptr;
  if (SceneObject* former = std::exchange(parent, nullptr)) former->NotifyChildrenChanged();
}

SceneObject::Siblings* SceneObject::GetSiblings() const {
  if (parent) return &parent->children;
  return scene ? &scene->roots : nullptr;
}

void SceneObject::NotifyChildrenChanged() {
  for (const auto& component : components) component->OnChildrenChanged();
}

void SceneObject::NotifyAncestryChanged() {
  for (const auto& component : components) component->OnAncestryChanged();
  for (const auto& child : children) child->NotifyAncestryChanged();
}

Handle<SceneObject> SceneObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) ThrowOutOfRange(index, children.size());
  return children[index].get();
}

List<Handle<SceneObject>> SceneObject::Children() const { return Snapshot(children); }

int SceneObject::GetSiblingIndex() const {
  const Siblings* siblings = GetSiblings();
  if (!siblings) return 0;
  return static_cast<int>(std::ranges::find(*siblings, this, [](auto& s) { return s.get(); }) - siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
  Siblings* siblings = GetSiblings();
  if (!siblings) return;
  const auto from = siblings->begin() + GetSiblingIndex();
  // Clamping lets `SetAsLastSibling` pass the largest integer.
  const auto to = siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
  if (from == to) return;
  // Only the range between the two places shifts by one. In A B C D, moving 0 to 2 gives B C A D,
  // and moving 3 to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  if (parent) parent->NotifyChildrenChanged();
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A failed search goes on with the next child of the same name: for "Top/Back", a first "Top"
    // without a "Back" does not hide a second one that has it.
    if (const auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Handle<SceneObject> SceneObject::FindInTree(std::string_view wanted) {
  if (name == wanted) return this;
  for (const auto& child : children) {
    if (const auto found = child->FindInTree(wanted)) return found;
  }
  return nullptr;
}

bool SceneObject::IsInside(const Handle<SceneObject>& ancestor) const {
  return ancestor.Get() == this || (parent && parent->IsInside(ancestor));
}

Handle<Component> SceneObject::AddComponent(const Type& type) {
  if (!type.lifetime.create || !type.IsA(TypeOf<Component>())) {
    throw TypeError(type.name + " is not a component that can be put on an object");
  }
  const std::shared_ptr<void> memory = type.lifetime.create();
  // The `Component` part need not start where the whole object does, so the address is converted
  // through the reflected type.
  auto* component = static_cast<Component*>(Instance{&type, memory.get()}.AddressAs(TypeOf<Component>()));
  // This pointer shares ownership with `memory` but points at the `Component` part.
  Attach({memory, component});
  return component;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
  component->sceneObject = this;
  components.push_back(component);
  component->OnAttached();
  // On an active object `OnCreate` and `OnEnable` run here, before `AddComponent` returns.
  component->Refresh();
}

void SceneObject::SetLocalPosition(Vector3 position) {
  // With a driver the stored position is neither read nor changed.
  if (driver) return driver->DriveTo(position);
  // Setting an equal value keeps the matrix, and with it the version.
  if (std::exchange(localPosition, position) != position) InvalidatePlacement();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
  if (std::exchange(localRotation, rotation) != rotation) InvalidatePlacement();
}

void SceneObject::SetLocalScale(Vector3 scale) {
  if (std::exchange(localScale, scale) != scale) InvalidatePlacement();
}

void SceneObject::SetPosition(Vector3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * rotation : rotation);
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
  // A matrix that flattens space has no inverse, so the answer is the origin.
  if (glm::determinant(LocalToWorld()) == 0) return {};
  return Vector3(glm::inverse(LocalToWorld()) * Vector4(world, 1));
}

const Matrix4& SceneObject::LocalToWorld() const {
  if (!placementStale) return localToWorld;
  Matrix4 local = glm::mat4_cast(localRotation);
  // Scaling the columns applies the scale before the rotation: unrotated, a scale of 2 on x takes
  // (1, 0, 0) to (2, 0, 0).
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
  local[3] = Vector4(GetLocalPosition(), 1);
  // This brings the ancestors up to date first, so an object is never fresh under a stale one;
  // `InvalidatePlacement` relies on that to stop early.
  localToWorld = parent ? parent->LocalToWorld() * local : local;
  placementStale = false;
  ++placementVersion;
  return localToWorld;
}

uint32_t SceneObject::PlacementVersion() const {
  // The version rises only when the matrix is recomputed, so a stale object must catch up before
  // its number means anything.
  LocalToWorld();
  return placementVersion;
}

void SceneObject::SetPositionDriver(PositionDriver* newDriver) {
  driver = newDriver;
  InvalidatePlacement();
}

void SceneObject::InvalidatePlacement() {
  // Whatever lies under a stale object is stale already.
  if (std::exchange(placementStale, true)) return;
  for (const auto& child : children) child->InvalidatePlacement();
}

}  // namespace tarvil::inline engine
