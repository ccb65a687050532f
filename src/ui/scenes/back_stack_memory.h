#pragma once

#include <map>
#include <utility>

#include "core/services/services.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::ui {

/// What a screen shows, remembered at each depth of the back stack. An opener asks for what to show; coming back
/// through the stack asks for nothing, and the screen shows again what it showed at that depth.
template <class T>
class BackStackMemory {
 public:
  /// An opener's request, taken by the next `Enter`.
  void Request(T wanted) {
    requested = std::move(wanted);
    isRequested = true;
  }

  /// When the screen gains the focus: what it is to show. Nothing remembered there gives an empty `T`.
  T Enter() {
    const auto scenes = Services::Get<PreloadSceneDispatcher>();
    const size_t depth = scenes ? scenes->GetStackScenes().Count() : 0;
    if (std::exchange(isRequested, false)) return shown[depth] = std::move(requested);
    const auto known = shown.find(depth);
    return known != shown.end() ? known->second : (shown[depth] = T{});
  }

 private:
  T requested{};
  bool isRequested = false;
  std::map<size_t, T> shown;
};

}  // namespace tarvil::ui
