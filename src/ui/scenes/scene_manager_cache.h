#pragma once

#include <string_view>

#include "engine/base/core/event.h"
#include "engine/scene/scene.h"

namespace tarvil::ui {

/// Hides a loaded scene without unloading it, and later shows exactly the root objects that it hid.
struct SceneManagerCache {
  static bool InCache(std::string_view sceneName);
  static void DeactivateScene(const Handle<Scene>& scene);
  static void ActivateScene(const Handle<Scene>& scene);

  static Event<Handle<Scene>>& SceneActivated();
  static Event<Handle<Scene>>& SceneDeactivated();
};

}  // namespace tarvil::ui
