/*
 * Copies an object and its subtree in two passes, then links the copy to its new place. The first
 * pass builds the objects and their components and notes which copy belongs to which original; the
 * second fills in the stored members. Until `Place` the tree has no scene, so it stays inactive.
 */
#include "engine/base/core/errors.h"
#include "engine/base/core/type_name.h"
#include "engine/reflect/deep_copy.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace tarvil::inline engine {
namespace {

/// Builds the copy apart from any scene, so that its hooks run only when it is whole.
class TreeCopier {
 public:
  explicit TreeCopier(const SceneObject& original) : root(SceneObject::CreateDetached(original.name)) {
    CopyStructure(original, *root);
    // Members wait until the whole tree exists, since a field on the first object may refer to a
    // component on the last.
    for (const auto& [from, to] : components) CopyMembers(from, to);
  }

  template <class T>
  Handle<T> CopyOf(const T& original) const {
    return const_cast<T*>(static_cast<const T*>(copies.at(&original)));
  }

  void Place(const Handle<SceneObject>& parent) const {
    parent ? root->SetParent(parent) : root->MoveToScene(World::Current().ActiveScene());
  }

 private:
  void CopyStructure(const SceneObject& original, SceneObject& copy) {
    copies.emplace(&original, &copy);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.IsActiveSelf());
    copy.SetLocalPosition(original.GetLocalPosition());
    copy.SetLocalRotation(original.GetLocalRotation());
    copy.SetLocalScale(original.GetLocalScale());

    for (const auto& component : original.ComponentSpan()) CopyComponent(*component, copy);
    for (const auto& child : original.ChildSpan()) CopyStructure(*child, *SceneObject::Create(child->name, &copy));
  }

  void CopyComponent(const Component& original, SceneObject& owner) {
    const Instance from = InstanceOf(original);
    // This throws before `Place`, so no half-made copy gets linked to a parent or scene.
    if (!from) throw TypeError(ShortTypeName(typeid(original)) + " is not reflected, so it cannot be copied.");
    const Component& copy = *owner.AddComponent(*from.type);
    copies.emplace(&original, &copy);
    components.emplace_back(from, InstanceOf(copy));
  }

  void CopyMembers(Instance from, Instance to) const {
    for (const Member* member : from.type->Members()) {
      if (!member->isStored) continue;
      if (member->IsField()) {
        member->type->Assign(member->At(to).address, member->At(from));
        // What was assigned may still refer to the original's subtree; `copies` tells which copy
        // each such reference should lead to.
        Unshare(member->At(to), copies);
      } else if (member->CanRead()) {
        // A property offers no address to correct in place, so its value is corrected here before
        // the setter receives it.
        const Value value = member->Get(from);
        Unshare(value.View(), copies);
        member->Set(to, value);
      }
    }
  }

  const std::shared_ptr<SceneObject> root;
  CopyMap copies;
  std::vector<std::pair<Instance, Instance>> components;
};

}  // namespace

Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, const Handle<SceneObject>& parent) {
  const TreeCopier copier(*original);
  const Handle<SceneObject> copy = copier.CopyOf(*original);
  // Until now the copier's `root` is what owns the tree. Placing it adds an owner in the new list
  // of siblings, so the copy outlives the copier.
  copier.Place(parent);
  return copy;
}

Handle<Component> InstantiateOwnerOf(const Component& original, const Handle<SceneObject>& parent) {
  const TreeCopier copier(*original.sceneObject);
  const Handle<Component> copy = copier.CopyOf(original);
  copier.Place(parent);
  return copy;
}

}  // namespace tarvil::inline engine
