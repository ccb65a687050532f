#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/base/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace tarvil::inline engine {

/// The points of a frame at which the engine's systems run, in order.
enum class FramePhase {
  /// Before any hook.
  Input,
  /// After each round of `OnFixedUpdate`.
  Physics,
  /// After `OnUpdate` and the waits, before `OnLateUpdate`.
  Animation,
  /// After `OnLateUpdate`.
  Layout,
  /// Before `EndOfFrame` waits and delayed destruction.
  Render,
};

/// State that the engine keeps once for a whole world: made on first use, and gone after the world's objects.
class WorldSystem : public Tracked {
 public:
  virtual void OnPhase(FramePhase /*phase*/) {}
};

/// The loaded scenes and the frame loop. There is one at a time: the application's, or a test's.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Raises `quitting`, then disables and destroys every object.
  ~World();

  static World& Current();
  static bool Exists();

  /// Runs one frame that took that long.
  void Step(float seconds);

  template <std::derived_from<WorldSystem> T>
  static T& System() {
    World& world = Current();
    if (WorldSystem* system = world.FindSystem(typeid(T))) return static_cast<T&>(*system);
    return static_cast<T&>(world.AddSystem(typeid(T), std::make_unique<T>()));
  }

  /// A new empty scene whose objects stay inactive until `FinishLoading`. `SceneLoader` loads scenes from files.
  Handle<Scene> AddScene(String name, String path = "");
  /// Brings the scene's objects to life, makes it the active scene if there is none, and raises `sceneLoaded`.
  void FinishLoading(const Handle<Scene>& scene);
  void UnloadScene(const Handle<Scene>& scene);

  /// In the order of loading, without the persistent scene.
  List<Handle<Scene>> Scenes() const;
  Handle<Scene> FindScene(std::string_view nameOrPath) const;
  /// Where new root objects go. It is the persistent scene while no other is loaded.
  Handle<Scene> ActiveScene() const { return activeScene ? activeScene : PersistentScene(); }
  void SetActiveScene(const Handle<Scene>& scene);
  Handle<Scene> PersistentScene() const { return persistentScene.get(); }

  /// Searches every scene, so keep the result.
  template <class T>
  List<Handle<T>> FindComponents(Search search = Search::ActiveOnly) const {
    auto found = List<Handle<T>>::Empty();
    for (const Handle<SceneObject>& root : AllRoots()) {
      if (root->IsSearched(search)) root->CollectComponents<T>(found, &search);
    }
    return found;
  }
  template <class T>
  Handle<T> FindComponent(Search search = Search::ActiveOnly) const {
    const auto found = FindComponents<T>(search);
    return found.empty() ? nullptr : found.First();
  }
  /// The roots of the persistent scene, then of the others.
  List<Handle<SceneObject>> AllRoots() const;

  /// Asks whoever runs the frames to stop.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }

  Event<Handle<Scene>> sceneLoaded;
  /// The scene is empty by now, and its handle goes false afterwards.
  Event<Handle<Scene>> sceneUnloaded;
  /// The former active scene, unset when it has been unloaded, and the new one.
  Event<Handle<Scene>, Handle<Scene>> activeSceneChanged;
  /// True when the application goes to the background, false when it returns.
  Event<bool> pauseChanged;
  Event<> quitting;

 private:
  friend class Component;
  friend class SceneObject;

  struct Doomed {
    Handle<Object> object;
    double time;
  };
  struct TickList {
    std::vector<Component*> slots;
    bool hasGaps = false;
  };

  WorldSystem* FindSystem(std::type_index type) const;
  WorldSystem& AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
  void RunPhase(FramePhase phase);

  void SetRunning(Component& component, bool running);
  void Enlist(Component& component);
  void Unlist(Component& component, Component::Tick tick);
  void StartPending();
  void RunTick(Component::Tick tick, void (Component::*hook)());

  void DestroyLater(Handle<Object> object, float seconds);
  void FreeAtEndOfFrame(std::shared_ptr<Object> object) { graveyard.push_back(std::move(object)); }
  void DestroyDue();
  static void Empty(Scene& scene);

  Scheduler scheduler;
  std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems;
  std::vector<std::unique_ptr<Scene>> scenes;
  std::unique_ptr<Scene> persistentScene;
  Handle<Scene> activeScene;
  int lastSceneId = 0;

  std::vector<Handle<Component>> pendingStarts;
  std::array<TickList, Component::kTickCount> ticks;
  float fixedTimeOwed = 0;
  std::vector<Doomed> doomed;
  std::vector<std::shared_ptr<Object>> graveyard;
  bool quitRequested = false;
};

}  // namespace tarvil::inline engine
