/*
 * Keeps loaded scenes hidden by switching off their root objects and remembering which ones were
 * on. DeactivateScene records and hides, ActivateScene takes the record out and shows, and the
 * record is dropped when its scene is unloaded.
 */
#include "ui/scenes/scene_manager_cache.h"

#include <map>

#include "engine/base/core/log.h"
#include "engine/scene/world.h"

namespace tarvil::ui {
namespace {

struct SceneCache : WorldSystem {
  SceneCache() {
    World::Current().sceneUnloaded.Subscribe(this, [this](const Handle<Scene>& scene) { hidden.erase(scene->id); });
  }

  /// For each hidden scene, the roots that were on.
  std::map<int, List<Handle<SceneObject>>> hidden;
  Event<Handle<Scene>> sceneActivated;
  Event<Handle<Scene>> sceneDeactivated;
};

SceneCache& Cache() { return World::System<SceneCache>(); }
bool IsLoaded(const Handle<Scene>& scene) { return scene && scene->IsLoaded(); }
String NameOf(const Handle<Scene>& scene) { return scene ? scene->name : ""; }

void SetActive(const List<Handle<SceneObject>>& roots, bool active) {
  for (const Handle<SceneObject>& root : roots) {
    // A recorded root may have been destroyed while its scene was hidden.
    if (root) root->SetActive(active);
  }
}

}  // namespace

bool SceneManagerCache::InCache(std::string_view sceneName) { return IsLoaded(World::Current().FindScene(sceneName)); }

void SceneManagerCache::DeactivateScene(const Handle<Scene>& scene) {
  if (!IsLoaded(scene)) return Log::Error("scene not cached: {}", NameOf(scene));
  const auto shown = scene->RootObjects().Where([](const Handle<SceneObject>& root) { return root->IsActiveSelf(); });
  // The first record stands. A second hide would find no root on, and storing that empty list
  // would leave ActivateScene nothing to show. Example: with A on and B off, A is recorded, and
  // only A comes back.
  if (!Cache().hidden.try_emplace(scene->id, shown).second) return;
  SetActive(shown, false);
  Cache().sceneDeactivated.Invoke(scene);
}

void SceneManagerCache::ActivateScene(const Handle<Scene>& scene) {
  if (!IsLoaded(scene)) return Log::Error("scene not cached ({})", NameOf(scene));
  const auto entry = Cache().hidden.extract(scene->id);
  // A scene that is not hidden has no record, so showing it changes nothing and raises no event.
  if (!entry) return;
  SetActive(entry.mapped(), true);
  Cache().sceneActivated.Invoke(scene);
}

Event<Handle<Scene>>& SceneManagerCache::SceneActivated() { return Cache().sceneActivated; }
Event<Handle<Scene>>& SceneManagerCache::SceneDeactivated() { return Cache().sceneDeactivated; }

}  // namespace tarvil::ui
