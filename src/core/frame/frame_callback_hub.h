#pragma once

#include "engine/async/routine.h"
#include "engine/base/core/event.h"
#include "engine/scene/component.h"

namespace tarvil::inline core {

/// The root of the application's per-frame work: a persistent object, made on first use. Main thread only.
class FrameCallbackHub final : public Component {
 public:
  /// False for a listener that is unset or there already. One that throws is logged, and stays.
  /// Adding or removing during the walk ends that frame's walk.
  static bool AddListener(Callback<> listener);
  static bool RemoveListener(const Callback<>& listener);
  static void RemoveAllListeners();

  /// For a routine that is to outlive scenes.
  static Routine StartRoutineInstance(Routine routine) {
    return CreateInstanceIfNeed()->StartRoutine(std::move(routine));
  }
  static void StopRoutineInstance(const Routine& routine) { routine.Stop(); }

  static Handle<FrameCallbackHub> CreateInstanceIfNeed();

  /// Raised each frame, after the listeners.
  static inline Event<> onUpdate;

 private:
  void OnUpdate() override;

  std::vector<Callback<>> listListeners;
  bool listenersChanged = false;
};

}  // namespace tarvil::inline core
