/*
 * Drives the frame loop and owns the scenes, systems and queues that it works on. `Step` runs
 * phases, ticks and waits in a fixed order and ends with delayed destruction. A component gets its
 * ticks through `SetRunning`: until it has started it waits in `pendingStarts`, from which
 * `StartPending` moves it to the tick lists that `RunTick` goes through. The constructor sets
 * `current` and the destructor clears it last, so hooks and systems can reach the world during
 * teardown.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/async/time.h"

namespace tarvil::inline engine {
namespace {

World* current = nullptr;

}  // namespace

World::World() : persistentScene(std::make_unique<Scene>("Persistent", "", 0)) {
  // A constructor that throws runs no destructor, so a refused second world leaves `current` on
  // the first.
  if (current) throw std::logic_error("There is a world already.");
  current = this;
  persistentScene->loaded = true;
}

World::~World() {
  quitting.Invoke();
  // Everything is disabled before anything is destroyed, so a disable hook can still use any service.
  for (const Handle<SceneObject>& root : AllRoots().ToVector() | std::views::reverse) {
    if (root) root->SetActive(false);
  }
  Work::StopAll();
  for (const Handle<Scene>& scene : Scenes()) {
    if (scene) Empty(*scene);
  }
  Empty(*persistentScene);
  Work::StopAll();
  graveyard.clear();
  // Systems go in reverse order of creation: if A was made before B, B's destructor can still find
  // A. Each leaves the list before it is destroyed.
  while (!systems.empty()) {
    const auto last = std::move(systems.back().second);
    systems.pop_back();
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) ThrowNull("There is no world.");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::Step(float seconds) {
  scheduler.BeginFrame(seconds);
  RunPhase(FramePhase::Input);
  // Time short of a whole step is carried over. If a step were 0.02, then 0.05 owed would give two
  // rounds and leave 0.01 for the next frame.
  for (fixedTimeOwed += Time::Delta(); fixedTimeOwed >= Time::kFixedDelta; fixedTimeOwed -= Time::kFixedDelta) {
    RunTick(Component::kFixedUpdate, &Component::OnFixedUpdate);
    RunPhase(FramePhase::Physics);
  }
  RunTick(Component::kUpdate, &Component::OnUpdate);
  scheduler.ResumeWaits();
  RunPhase(FramePhase::Animation);
  RunTick(Component::kLateUpdate, &Component::OnLateUpdate);
  RunPhase(FramePhase::Layout);
  RunPhase(FramePhase::Render);
  scheduler.ResumeEndOfFrameWaits();

  // The graveyard is swapped out before it is cleared, so what a destructor adds lands in a fresh
  // vector and goes on the next turn of the loop.
  DestroyDue();
  Work::ReapAll();
  while (!graveyard.empty()) std::exchange(graveyard, {}).clear();
}

WorldSystem* World::FindSystem(std::type_index type) const {
  const auto found = std::ranges::find_if(systems, [&](const auto& entry) { return entry.first == type; });
  return found == systems.end() ? nullptr : found->second.get();
}

WorldSystem& World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
  return *systems.emplace_back(type, std::move(system)).second;
}

void World::RunPhase(FramePhase phase) {
  // Goes by index because `OnPhase` may make another system, which grows the vector. The new one
  // still gets this phase.
  for (size_t i = 0; i < systems.size(); ++i) Guarded([&] { systems[i].second->OnPhase(phase); });
}

Handle<Scene> World::AddScene(String name, String path) {
  // Ids start at 1, above the persistent scene's 0, and are not reused, so a greater id means a
  // scene added later.
  return scenes.emplace_back(std::make_unique<Scene>(std::move(name), std::move(path), ++lastSceneId)).get();
}

void World::FinishLoading(const Handle<Scene>& scene) {
  scene->loaded = true;
  const bool becomesActive = !activeScene;
  if (becomesActive) activeScene = scene;

  // These shared pointers keep the components alive through both passes. The first pass is
  // complete before any component is refreshed.
  std::vector<std::shared_ptr<Component>> affected;
  for (const auto& root : scene->roots) root->SpreadActivity(affected);
  for (const auto& component : affected) component->CreateIfDue();
  for (const auto& component : affected) component->Refresh();

  // The handle is checked again because the passes above, or a listener, may have unloaded the
  // scene.
  if (scene && becomesActive) activeSceneChanged.Invoke(nullptr, scene);
  if (scene) sceneLoaded.Invoke(scene);
}

void World::UnloadScene(const Handle<Scene>& unloading) {
  const Handle<Scene> scene = unloading;
  const auto entry = std::ranges::find(scenes, scene.Get(), &std::unique_ptr<Scene>::get);
  // The persistent scene is not in `scenes`, so a request to unload it ends here, as does a second
  // request for a scene already on its way out.
  if (entry == scenes.end()) return;
  // Holding the scene until the end keeps its handle valid for the `sceneUnloaded` listeners,
  // though `Scenes` no longer lists it.
  const std::unique_ptr<Scene> owned = std::move(*entry);
  scenes.erase(entry);

  const bool wasActive = activeScene == scene;
  const bool wasLoaded = scene->loaded;
  // The earliest loaded scene that remains takes over: with A, B and C loaded and A active,
  // unloading A activates B.
  if (wasActive) activeScene = Scenes().Find([](const Handle<Scene>& other) { return other->loaded; });
  Empty(*scene);
  scene->loaded = false;
  if (wasLoaded) sceneUnloaded.Invoke(scene);
  if (wasActive && activeScene) activeSceneChanged.Invoke(nullptr, Handle(activeScene));
}

void World::Empty(Scene& scene) {
  for (const Handle<SceneObject>& root : scene.RootObjects()) {
    if (root) root->SetActive(false);
  }
  // Starts from the front again each turn, since destruction changes the list.
  while (!scene.roots.empty()) {
    const auto root = scene.roots.front();
    root->DestroyNow();
    // One that was being destroyed already has not left yet.
    root->Unlink();
  }
}

List<Handle<Scene>> World::Scenes() const {
  auto handles = List<Handle<Scene>>::Empty();
  for (const auto& scene : scenes) handles.Add(scene.get());
  return handles;
}

Handle<Scene> World::FindScene(std::string_view nameOrPath) const {
  for (const auto& scene : scenes) {
    // Scenes added without a path have an empty one, so an empty argument is compared with names
    // only.
    if (scene->name == nameOrPath || (!nameOrPath.empty() && scene->path == nameOrPath)) return scene.get();
  }
  return nullptr;
}

void World::SetActiveScene(const Handle<Scene>& scene) {
  if (!scene->loaded) throw std::logic_error("Scene " + scene->name.str() + " is not loaded, so it cannot be active.");
  if (activeScene == scene) return;
  const Handle<Scene> former = std::exchange(activeScene, scene);
  activeSceneChanged.Invoke(former, Handle(scene));
}

List<Handle<SceneObject>> World::AllRoots() const {
  auto roots = persistentScene->RootObjects();
  for (const auto& scene : scenes) {
    if (scene->loaded) roots.AddRange(scene->RootObjects());
  }
  return roots;
}

void World::SetRunning(Component& component, bool running) {
  if (!running) {
    for (int tick = 0; tick < Component::kTickCount; ++tick) Unlist(component, static_cast<Component::Tick>(tick));
  } else if (component.started) {
    // A component that has started before gets its ticks back at once, without a second `OnStart`.
    Enlist(component);
  } else {
    pendingStarts.emplace_back(&component);
  }
}

void World::Enlist(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!component.wantsTick[tick]) continue;
    component.tickSlots[tick] = static_cast<int32_t>(ticks[tick].slots.size());
    ticks[tick].slots.push_back(&component);
  }
}

void World::Unlist(Component& component, Component::Tick tick) {
  const int32_t slot = std::exchange(component.tickSlots[tick], Component::kNoSlot);
  if (slot == Component::kNoSlot) return;
  // The slot is cleared, not erased, because `RunTick` may be going through the list. Removing B
  // from [A, B, C] leaves C in slot 2.
  ticks[tick].slots[slot] = nullptr;
  ticks[tick].hasGaps = true;
}

void World::StartPending() {
  for (size_t i = 0; i < pendingStarts.size(); ++i) {
    Component* component = pendingStarts[i].Get();
    // Skips components that are gone or were disabled while waiting. One disabled and enabled
    // again is listed twice, and `started` stops the second entry.
    if (!component || !component->running || component->started) continue;
    // Set before the hook, so a component that toggles itself in `OnStart` is enlisted directly
    // and not queued again.
    component->started = true;
    Enlist(*component);
    Guarded([&] { component->OnStart(); });
  }
  pendingStarts.clear();
}

void World::RunTick(Component::Tick tick, void (Component::*hook)()) {
  StartPending();
  auto& [slots, hasGaps] = ticks[tick];
  // The count is taken beforehand, so a component enlisted by a hook waits for the next run of
  // this tick.
  for (size_t i = 0, count = slots.size(); i < count; ++i) {
    if (Component* component = slots[i]) Guarded([&] { (component->*hook)(); });
  }
  if (!std::exchange(hasGaps, false)) return;
  std::erase(slots, nullptr);
  // Closing the gaps moves components, so their slot numbers must follow: [A, null, C] becomes [A,
  // C], and C goes from 2 to 1.
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->tickSlots[tick] = static_cast<int32_t>(i);
}

void World::DestroyLater(Handle<Object> object, float seconds) {
  doomed.push_back({std::move(object), Time::Now() + seconds});
}

void World::DestroyDue() {
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (doomed[i].time > Time::Now()) continue;
    // Emptying the entry first marks it as done, and the local copy stays good if destruction adds
    // entries and moves the vector.
    const Handle<Object> object = std::exchange(doomed[i].object, nullptr);
    if (const auto component = object.As<Component>()) component->DestroyComponentNow();
    if (const auto sceneObject = object.As<SceneObject>()) sceneObject->DestroyNow();
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

}  // namespace tarvil::inline engine
