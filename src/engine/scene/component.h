#pragma once

#include <array>
#include <cstdint>

#include "engine/async/routine.h"
#include "engine/scene/scene_object.h"

namespace tarvil::inline engine {

/// Behaviour on a scene object. Its reflected fields are set from the scene file before any hook runs.
///
/// When objects become active, every `OnCreate` among them runs, then every `OnEnable`, in the order of the scene file.
/// A hook that throws is logged, and the frame goes on.
class Component : public Object, public RoutineHost {
 public:
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return enabled && CanRunRoutines(); }

  template <class T>
  Handle<T> GetComponent() const {
    return sceneObject->GetComponent<T>();
  }

  /// Removes only the component, at the end of the frame or at once. `sceneObject->Destroy()` takes the object.
  void DestroyComponent();
  void DestroyComponentNow();

  /// The object that it is on. Only the engine sets this.
  Handle<SceneObject> sceneObject;

 private:
  friend class SceneObject;
  friend class World;

  enum Tick { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };

  /// Once, when the object is first active, also for a disabled component.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  // A component that does not override one of these three drops out of its list on the first call.
  virtual void OnFixedUpdate() { StopTicking(kFixedUpdate); }
  virtual void OnUpdate() { StopTicking(kUpdate); }
  virtual void OnLateUpdate() { StopTicking(kLateUpdate); }
  /// Also before destruction, unloading and quitting.
  virtual void OnDisable() {}
  /// Only after `OnCreate`. The objects destroyed with this one can still be used.
  virtual void OnDestroy() {}

  // Notices for the engine's own components. They come whatever the object's state, also in a template.

  /// It has been put on its object; no field has been set yet.
  virtual void OnAttached() {}
  /// A child was added, removed, reordered, shown or hidden.
  virtual void OnChildrenChanged() {}
  /// The object, or one above it, has a new parent.
  virtual void OnAncestryChanged() {}

  bool CanRunRoutines() const final;
  void CreateIfDue();
  void Refresh();
  void RunDestroyHook();
  void StopTicking(Tick tick);

  static constexpr int32_t kNoSlot = -1;
  std::array<int32_t, kTickCount> tickSlots{kNoSlot, kNoSlot, kNoSlot};
  std::array<bool, kTickCount> wantsTick{true, true, true};
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool destroying = false;
};

}  // namespace tarvil::inline engine
