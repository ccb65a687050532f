/*
 * Hands out instances of templates and takes them back, through one persistent object that keeps a
 * `TemplatePool` for each template. `Instantiate` reuses a waiting instance or makes one, and sees
 * that it carries a `PoolMarker`. `Return` finds the right pool by that marker, and its
 * `fakeDestroyed` flag keeps an object from being stored twice. `PreWarm` builds up a stock by way
 * of these same two methods.
 */
#include "core/pools/pool_system.h"

#include <ranges>

#include "engine/async/waits.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/world.h"

namespace tarvil::inline core {
namespace {

constexpr int kPreWarmedPerFrame = 10;

// Takes the latest one returned, skipping those destroyed while they waited. The result is empty
// when none is left.
Handle<SceneObject> TakeLive(std::vector<Handle<SceneObject>>& items) {
  Handle<SceneObject> item;
  while (!item && !items.empty()) {
    item = items.back();
    items.pop_back();
  }
  return item;
}

void MoveUnder(SceneObject& instance, const Handle<SceneObject>& parent) {
  if (!parent) {
    // It may have waited under the pool's persistent object, and has to leave that to belong to
    // the scene.
    instance.MoveToScene(World::Current().ActiveScene());
  } else if (instance.GetParent() == parent) {
    // One returned without a change of parent is still in place, but a new instance would come
    // last among its siblings, so this one does too.
    instance.SetAsLastSibling();
  } else {
    instance.SetParent(parent);
  }
}

void MarkInUse(SceneObject& instance, const Handle<SceneObject>& original) {
  auto marker = instance.GetComponent<PoolMarker>();
  if (!marker) {
    marker = instance.AddComponent<PoolMarker>();
    marker->template_ = original;
  }
  marker->fakeDestroyed = false;
}

}  // namespace

TARVIL_REFLECT(TemplatePool, Component) { TARVIL_FIELDS(template_); }
TARVIL_REFLECT(PoolMarker, Component) { TARVIL_FIELDS(template_, fakeDestroyed); }
TARVIL_REFLECT(PoolSystem, Component) {}

Handle<PoolSystem> PoolSystem::Instance() {
  static Handle<PoolSystem> instance;
  // Also makes a new pool if the object of the old one has been destroyed.
  if (!instance) instance = SceneObject::CreatePersistent(kRootName)->AddComponent<PoolSystem>();
  return instance;
}

Handle<SceneObject> PoolSystem::Instantiate(const Handle<SceneObject>& original, const Handle<SceneObject>& parent) {
  Handle<SceneObject> instance = TakeLive(Instance()->GetTemplatePool(original).items);
  if (instance) {
    MoveUnder(*instance, parent);
  } else {
    instance = engine::Instantiate(original, parent);
  }
  MarkInUse(*instance, original);
  // Activated last, so that enable hooks find the new parent and a cleared flag, and may already
  // return the object.
  instance->SetActive(true);
  return instance;
}

Handle<SceneObject> PoolSystem::Instantiate(const Handle<SceneObject>& original, Vector3 position, Quaternion rotation,
                                            const Handle<SceneObject>& parent) {
  const Handle<SceneObject> instance = Instantiate(original, parent);
  // The instance is active by now, so its enable hooks have run before it is placed.
  instance->SetPosition(position);
  instance->SetRotation(rotation);
  return instance;
}

void PoolSystem::Return(Handle<SceneObject> object, bool changeParent) {
  if (!object) return;
  const auto marker = object->GetComponent<PoolMarker>();
  // Nobody can ask again for an instance whose template is gone.
  if (!marker || !marker->template_) return object->Destroy();
  // Marked first, because the object's disable hooks may return it too.
  if (std::exchange(marker->fakeDestroyed, true)) return;

  TemplatePool& pool = Instance()->GetTemplatePool(marker->template_);
  object->SetActive(false);
  // Disable hooks may also have destroyed it, which leaves nothing to store.
  if (!object) return;
  if (changeParent) object->SetParent(pool.sceneObject);
  pool.items.push_back(object);
}

void PoolSystem::ReturnAllChildren(const Handle<SceneObject>& parent, bool changeParent) {
  if (!parent) return;
  const auto children = parent->Children();
  // The pool gives back the latest first, so children of one template returned as C, B, A are
  // handed out again as A, B, C.
  for (const Handle<SceneObject>& child : children | std::views::reverse) Return(child, changeParent);
}

Task<> PoolSystem::PreWarm(Handle<SceneObject> original, int count, Handle<SceneObject> parent) {
  // Noted at the start, since later a parent that was destroyed looks the same as one that was
  // never given.
  const bool hasParent = static_cast<bool>(parent);
  std::vector<Handle<SceneObject>> taken;
  for (int i = 0; i < count; ++i) {
    // The screen that asked may be unloaded meanwhile.
    if (!original || (hasParent && !parent)) break;
    // Held until the loop is over. If each were returned at once, the next call would get the same
    // instance again and the stock would not grow.
    taken.push_back(Instantiate(original, parent));
    // The first instance has a frame to itself and ten follow in each later one: 25 are made as 1,
    // 10, 10 and 4.
    if (i % kPreWarmedPerFrame == 0) co_await NextFrame();
  }
  for (const Handle<SceneObject>& instance : taken) Return(instance, false);
}

TemplatePool& PoolSystem::GetTemplatePool(const Handle<SceneObject>& original) {
  // A new template gets an empty handle here, so a first request and a pool whose object was
  // destroyed are handled alike.
  Handle<TemplatePool>& pool = pools[original];
  if (!pool) {
    pool = SceneObject::Create(original->name, sceneObject)->AddComponent<TemplatePool>();
    pool->template_ = original;
  }
  return *pool;
}

}  // namespace tarvil::inline core
